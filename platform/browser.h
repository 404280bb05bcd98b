#pragma once
// The browser control of the analysis windows: shows the report pages, which are code page 950
// without a charset declaration.
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QWebEngineView;

namespace platform {

// The browser's own commands on the page it shows: each asks its own questions (print dialog,
// file name), except the preview, which opens at once.
enum class BrowserCommand { Print, PrintPreview, SaveAs };

class Browser : public QWidget {
    Q_OBJECT
public:
    explicit Browser(QWidget* parent = nullptr);
    ~Browser() override;

    void navigate(const QString& localPath);
    // An address as typed: a path of this machine or a web address.
    void navigateTo(const QString& address);
    void goBack();
    void goForward();
    void stop();
    void refresh();
    // Back to the address given as home (the first one navigated to, unless set).
    void goHome();
    void setHome(const QUrl& home) { home_ = home; }
    // The address last navigated to.
    QUrl currentAddress() const { return address_; }
    // A style sheet laid over every page, without touching the page's bytes.
    void setUserStyle(const QString& css);
    // The engine's view; nullptr while the engine is off.
    QWebEngineView* view() const { return view_; }

    void execCommand(BrowserCommand command);
    // Tests record the commands instead of opening print and file dialogs; an empty function
    // restores the real ones.
    static void setCommandHandler(std::function<void(Browser&, BrowserCommand)> handler);

    // Widget tests run without the engine (it needs a display with OpenGL); the control then
    // keeps its address and shows nothing. Takes effect for controls created afterwards.
    static void setEngineEnabled(bool enabled);

signals:
    void loadFinished(bool ok);
    // The page now shown has another address (a link followed, back, forward).
    void addressChanged(const QUrl& address);

private:
    void print();
    void printPreview();
    void saveAs();

    void load(const QUrl& address);

    QWebEngineView* view_ = nullptr;
    QUrl address_;
    QUrl home_;
};

} // namespace platform
