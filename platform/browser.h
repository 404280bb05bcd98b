#pragma once
// The browser control of the analysis windows: shows the report pages, which are code page 950
// without a charset declaration.
#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace platform {

class Browser : public QWidget {
    Q_OBJECT
public:
    explicit Browser(QWidget* parent = nullptr);

    void navigate(const QString& localPath);
    // The address last navigated to.
    QUrl currentAddress() const { return address_; }
    // A style sheet laid over every page, without touching the page's bytes.
    void setUserStyle(const QString& css);
    // The engine's view; nullptr while the engine is off.
    QWebEngineView* view() const { return view_; }

    // Widget tests run without the engine (it needs a display with OpenGL); the control then
    // keeps its address and shows nothing. Takes effect for controls created afterwards.
    static void setEngineEnabled(bool enabled);

signals:
    void loadFinished(bool ok);

private:
    QWebEngineView* view_ = nullptr;
    QUrl address_;
};

} // namespace platform
