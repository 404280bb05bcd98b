#pragma once
// The browser control of the analysis windows: shows the report pages, which are code page 950
// without a charset declaration.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

class QMenu;
class QTimer;
class QWebEnginePage;
class QWebEngineView;

namespace platform {

// The browser's own commands on the page it shows: each asks its own questions (print dialog,
// file name), except the preview, which opens at once.
enum class BrowserCommand { Print, PrintPreview, SaveAs };

// What save as proposes, and the copy it writes of the page's file.
struct SaveAsOffer {
    QString name;
    QString folder; // where the dialog starts
    // Makes the saved bytes from the page's; the page's own bytes when empty.
    std::function<QByteArray(const QByteArray&)> copy;
};

// What an item of the page's own menu (right button, menu key) does: a step in the page's
// history, a copy of the selection, a selection of the whole page, or a command of the browser.
enum class PageAction { Back, Forward, Copy, SelectAll, Print, PrintPreview, SaveAs };

struct PageMenuItem {
    PageAction action;
    QString text;
};
// The items in groups, with a line between two groups.
using PageMenu = std::vector<std::vector<PageMenuItem>>;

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
    // A style sheet laid over every page, without touching the page's bytes; for pages of our own,
    // which run no scripts: it is set from the page's own script world.
    void setUserStyle(const QString& css);
    // Asks for the page back if it went with its renderer and no load of it is under way: at once
    // when renderers live again, however many of its reloads the deaths spent. The control asks
    // itself when it is shown and when its window is activated.
    void reviveIfGone();
    // The engine's view; nullptr while the engine is off.
    QWebEngineView* view() const { return view_; }
    // Shows pages in a page of the caller's making (its own profile and rules) from now on; the
    // control takes it down with itself.
    void setPage(QWebEnginePage* page);

    // Save as asks the owner for its offer each time; without one it proposes the page's file
    // name.
    void setSaveAsOffer(std::function<SaveAsOffer()> offer) { saveAsOffer_ = std::move(offer); }

    // Runs the command through browserCommands().
    void execCommand(BrowserCommand command);

    // The page's own menu from now on, in place of the engine's, whose items name commands the
    // caller may not want and are in the engine's language. An empty menu gives the engine's back.
    void setPageMenu(PageMenu menu);
    // The menu as it opens now, its items that cannot act disabled (back with no page before,
    // copy with nothing selected). A child of the control; the caller deletes it.
    QMenu* createPageMenu();

    // Widget tests run without the engine (it needs a display with OpenGL); the control then
    // keeps its address and shows nothing. Takes effect for controls created afterwards.
    static void setEngineEnabled(bool enabled);

signals:
    void loadFinished(bool ok);
    // The page now shown has another address (a link followed, back, forward).
    void addressChanged(const QUrl& address);
    // Save as wrote the page in full where the analyst chose.
    void savedAs(const QString& path);
    // Save as could not write the page where the analyst chose; nothing was written there.
    void saveAsFailed(const QString& path);

private:
    friend class BrowserDialogs;
    void print();
    void printPreview();
    void saveAs();
    bool canRun(PageAction action) const;
    void run(PageAction action);
    void watchRenderer(QWebEnginePage* page);
    void startLoad();
    // The next timed reload of a page that went, while it has reloads left.
    void scheduleRevival();
    // Renderers live again: a page that went is shown again now.
    void revive();
    void watchWindow();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QWebEngineView* view_ = nullptr;
    PageMenu pageMenu_;
    QUrl address_;
    QUrl home_;
    std::function<SaveAsOffer()> saveAsOffer_;
    // Every load starts from the event loop: one started inside a call of the engine's (a focus
    // move, an activation) can crash it.
    QTimer* queuedLoad_ = nullptr;
    bool loading_ = false;
    // The page went with its renderer; cleared once a page is shown.
    bool gone_ = false;
    // The keyboard focus is in the view, or was when it went to no widget.
    bool focused_ = false;
    // Shows the page again after its renderer died, a few times, each later than the last.
    QTimer* revival_ = nullptr;
    int reloadsLeft_ = 0;
    // Since the page last finished loading; invalid once it went.
    QElapsedTimer shown_;
    // The top-level window whose activation asks for the page back.
    QPointer<QWidget> watchedWindow_;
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
