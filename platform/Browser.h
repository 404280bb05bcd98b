#pragma once
// The browser control of the analysis windows: shows the report pages, which are code page 950
// without a charset declaration.
#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEnginePage;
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
    void load(const QUrl& address);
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
    // Shows pages in a page of the caller's making (its own profile and rules) from now on; the
    // control takes it down with itself.
    void setPage(QWebEnginePage* page);

    // Runs the command through browserCommands().
    void execCommand(BrowserCommand command);

    // Widget tests run without the engine (it needs a display with OpenGL); the control then
    // keeps its address and shows nothing. Takes effect for controls created afterwards.
    static void setEngineEnabled(bool enabled);

signals:
    void loadFinished(bool ok);
    // The page now shown has another address (a link followed, back, forward).
    void addressChanged(const QUrl& address);

private:
    friend class BrowserDialogs;
    void print();
    void printPreview();
    void saveAs();
    void watchRenderer(QWebEnginePage* page);

    QWebEngineView* view_ = nullptr;
    QUrl address_;
    QUrl home_;
    // The page went with its renderer and is being shown again; cleared once a page is shown.
    bool reviving_ = false;
};

// Where the browsers' commands go: their own print and file dialogs unless a test installed
// another service.
class BrowserCommandService {
public:
    virtual ~BrowserCommandService() = default;
    virtual void run(Browser& browser, BrowserCommand command) = 0;
};

BrowserCommandService& browserCommands();
// Installs a service (nullptr restores the dialogs). The caller keeps ownership.
void setBrowserCommands(BrowserCommandService* service);

} // namespace platform
