#include "platform/Browser.h"

#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/RendererProbe.h"
#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <iterator>

namespace platform {
namespace {
bool engineEnabled = true;

// A renderer may die again while it comes back (the system short of memory, a user's kill); the
// waits give it room, and their end keeps one that cannot live from being started over and over:
// however often the page is shown or its window activated meanwhile, these are its reloads until
// the deaths are over. It then comes back when it is shown or its window activated once renderers
// live again.
constexpr int kRevivalDelaysMs[] = {0, 250, 1000, 3000, 10000};
constexpr int kReloadBudget = int(std::size(kRevivalDelaysMs));
// A page that lived this long had its renderer left alone: the deaths before it are over.
constexpr qint64 kRevivedLifeMs = 30000;

// The engine prints in the background; dialogs that paint a printer need the pages at once.
void printNow(QWebEngineView* view, QPrinter* printer) {
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    view->print(printer);
    loop.exec();
}

// True only when the target holds the whole copy; a copy that fails midway leaves no file there.
bool copyPage(const QString& source, const QString& target,
              const std::function<QByteArray(const QByteArray&)>& copy) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray page = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    return replaceFileAtomically(target, copy ? copy(page) : page);
}

} // namespace

class BrowserDialogs : public BrowserCommandService {
public:
    void run(Browser& browser, BrowserCommand command) override {
        switch (command) {
        case BrowserCommand::Print:
            browser.print();
            break;
        case BrowserCommand::PrintPreview:
            browser.printPreview();
            break;
        case BrowserCommand::SaveAs:
            browser.saveAs();
            break;
        }
    }
};

namespace {
BrowserDialogs browserDialogs;
ServiceSlot<BrowserCommandService> commandSlot(browserDialogs);
} // namespace

BrowserCommandService& browserCommands() {
    return commandSlot.get();
}
void setBrowserCommands(BrowserCommandService* service) {
    commandSlot.set(service);
}

void Browser::execCommand(BrowserCommand command) {
    browserCommands().run(*this, command);
}

void Browser::print() {
    if (!view_)
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        printNow(view_, &printer);
}

void Browser::printPreview() {
    if (!view_)
        return;
    QPrintPreviewDialog preview(this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { printNow(view_, printer); });
    preview.exec();
}

// The page shown is a file of our own, so saving it is copying those bytes, as the owner makes
// the copy.
void Browser::saveAs() {
    const QString source = address_.toLocalFile();
    if (source.isEmpty())
        return;
    const SaveAsOffer offer =
        saveAsOffer_ ? saveAsOffer_() : SaveAsOffer{QFileInfo(source).fileName(), {}, {}};
    const QString target =
        fileDialogs().saveFileName(offer.name, "HTML|*.htm *.html|*|*.*", "htm", offer.folder);
    if (target.isEmpty() || target == source)
        return;
    if (copyPage(source, target, offer.copy))
        emit savedAs(target);
    else
        emit saveAsFailed(target);
}

void Browser::setEngineEnabled(bool enabled) {
    engineEnabled = enabled;
}

Browser::Browser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!engineEnabled)
        return;
    view_ = new QWebEngineView(this);
    view_->settings()->setDefaultTextEncoding("Big5");
    layout->addWidget(view_);
    queuedLoad_ = new QTimer(this);
    queuedLoad_->setSingleShot(true);
    connect(queuedLoad_, &QTimer::timeout, this, &Browser::startLoad);
    revival_ = new QTimer(this);
    revival_->setSingleShot(true);
    reloadsLeft_ = kReloadBudget;
    connect(revival_, &QTimer::timeout, this, [this] {
        if (!gone_ || loading_)
            return;
        --reloadsLeft_;
        startLoad();
    });
    connect(view_, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loading_ = false;
        view_->setEnabled(true);
        if (ok) {
            gone_ = false;
            shown_.start();
        }
        emit loadFinished(ok);
    });
    watchRenderer(view_->page());
    // The widget that draws the page goes with its renderer, and the focus with it to no widget:
    // the view held it until the focus moves to another widget.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now)
            focused_ = now == view_ || view_->isAncestorOf(now);
    });
    connect(&RendererProbe::instance(), &RendererProbe::livesAgain, this, &Browser::revive);
    connect(view_, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
        // The address queued is the one about to be shown.
        if (!queuedLoad_->isActive())
            address_ = url;
        emit addressChanged(url);
    });
    // Emitted only while a page menu of the caller's is set.
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = createPageMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(view_->mapToGlobal(at));
    });
}

// A report may still be loading when its window goes. The page is stopped and taken down first,
// while its view and this control are whole, and what it reports on the way out reaches neither.
Browser::~Browser() {
    if (!view_)
        return;
    view_->disconnect(this);
    QWebEnginePage* page = view_->page();
    page->disconnect(this);
    page->triggerAction(QWebEnginePage::Stop);
    delete page;
}

void Browser::load(const QUrl& address) {
    address_ = address;
    if (home_.isEmpty())
        home_ = address;
    if (!view_) {
        emit loadFinished(true);
        return;
    }
    revival_->stop();
    queuedLoad_->start(0);
}

void Browser::startLoad() {
    loading_ = true;
    // The engine focuses a page whose renderer it makes anew, as a browser does for a tab that
    // crashed; a disabled view refuses that focus, which would activate the view's window (in an
    // MDI area, its subwindow) and take the keyboard from wherever the user put it. A view that
    // held the focus gets it back.
    if (gone_ && !focused_)
        view_->setEnabled(false);
    view_->load(address_);
}

void Browser::setPage(QWebEnginePage* page) {
    // The view's first page goes, unless the view took it down itself.
    const QPointer<QWebEnginePage> old = view_->page();
    view_->setPage(page);
    if (old && old != page)
        delete old;
    watchRenderer(page);
}

// All local pages share one renderer process, so when it dies every control's page goes with it;
// each shows its address again.
void Browser::watchRenderer(QWebEnginePage* page) {
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status == QWebEnginePage::NormalTerminationStatus || address_.isEmpty())
                    return;
                gone_ = true;
                loading_ = false;
                if (shown_.isValid() && shown_.elapsed() >= kRevivedLifeMs)
                    reloadsLeft_ = kReloadBudget;
                shown_.invalidate();
                scheduleRevival();
            });
}

void Browser::scheduleRevival() {
    if (reloadsLeft_ > 0 && !revival_->isActive() && !queuedLoad_->isActive())
        revival_->start(kRevivalDelaysMs[kReloadBudget - reloadsLeft_]);
}

// Called in bursts from inside the engine's own calls (focus moves as a renderer's widget is made
// anew): it only asks, and what it asks loads nothing while the deaths go on.
void Browser::reviveIfGone() {
    if (view_ && gone_ && !loading_ && !queuedLoad_->isActive())
        RendererProbe::instance().ask();
}

void Browser::revive() {
    if (!gone_ || loading_ || queuedLoad_->isActive())
        return;
    // The deaths are over: a page that spent its reloads has those of a new run.
    if (reloadsLeft_ == 0)
        reloadsLeft_ = kReloadBudget;
    // A timed reload still to come is this one, brought forward.
    revival_->start(0);
}

// For a report window of the frame the frame's own activation call reaches the owner, who asks
// too; a dialog's activation reaches only its own window.
void Browser::watchWindow() {
    QWidget* top = window();
    if (top == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = top;
    top->installEventFilter(this);
}

bool Browser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::WindowActivate)
        reviveIfGone();
    return QWidget::eventFilter(watched, event);
}

void Browser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!view_)
        return;
    // Known only now: an analysis window is put in the frame after its control was made.
    watchWindow();
    reviveIfGone();
}

void Browser::navigate(const QString& localPath) {
    load(QUrl::fromLocalFile(localPath));
}

void Browser::navigateTo(const QString& address) {
    load(QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile));
}

void Browser::goBack() {
    if (view_)
        view_->back();
}

void Browser::goForward() {
    if (view_)
        view_->forward();
}

void Browser::stop() {
    if (!view_)
        return;
    queuedLoad_->stop();
    view_->stop();
}

void Browser::refresh() {
    if (view_)
        view_->reload();
}

void Browser::goHome() {
    if (!home_.isEmpty())
        load(home_);
}

void Browser::setPageMenu(PageMenu menu) {
    pageMenu_ = std::move(menu);
    if (view_)
        view_->setContextMenuPolicy(pageMenu_.empty() ? Qt::DefaultContextMenu
                                                      : Qt::CustomContextMenu);
}

QMenu* Browser::createPageMenu() {
    auto* menu = new QMenu(this);
    for (const std::vector<PageMenuItem>& group : pageMenu_) {
        if (!menu->isEmpty())
            menu->addSeparator();
        for (const PageMenuItem& item : group) {
            QAction* action = menu->addAction(item.text);
            action->setEnabled(canRun(item.action));
            connect(action, &QAction::triggered, this, [this, a = item.action] { run(a); });
        }
    }
    return menu;
}

bool Browser::canRun(PageAction action) const {
    switch (action) {
    case PageAction::Back:
        return view_ && view_->history()->canGoBack();
    case PageAction::Forward:
        return view_ && view_->history()->canGoForward();
    case PageAction::Copy:
        return view_ && view_->hasSelection();
    case PageAction::SelectAll:
    case PageAction::Print:
    case PageAction::PrintPreview:
    case PageAction::SaveAs:
        break;
    }
    return true;
}

void Browser::run(PageAction action) {
    switch (action) {
    case PageAction::Back:
        goBack();
        break;
    case PageAction::Forward:
        goForward();
        break;
    case PageAction::Copy:
        if (view_)
            view_->triggerPageAction(QWebEnginePage::Copy);
        break;
    case PageAction::SelectAll:
        if (view_)
            view_->triggerPageAction(QWebEnginePage::SelectAll);
        break;
    case PageAction::Print:
        execCommand(BrowserCommand::Print);
        break;
    case PageAction::PrintPreview:
        execCommand(BrowserCommand::PrintPreview);
        break;
    case PageAction::SaveAs:
        execCommand(BrowserCommand::SaveAs);
        break;
    }
}

void Browser::setUserStyle(const QString& css) {
    if (!view_)
        return;
    const QString literal =
        QString::fromUtf8(
            QJsonDocument::fromVariant(QVariantList{css}).toJson(QJsonDocument::Compact))
            .mid(1)
            .chopped(1);
    // Adopted as the document is made, so the first layout has it and the page is not laid out
    // again. In the page's own world: a world of its own is a script context made anew at every
    // load, some 3 ms before each page shows, and the pages given a style run no scripts.
    QWebEngineScript script;
    script.setName("userStyle");
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QString("(function(){var s=new CSSStyleSheet();s.replaceSync(%1);"
                                 "document.adoptedStyleSheets=[s];})();")
                             .arg(literal));
    QWebEngineScriptCollection& scripts = view_->page()->scripts();
    for (const QWebEngineScript& old : scripts.find("userStyle"))
        scripts.remove(old);
    scripts.insert(script);
}

} // namespace platform
