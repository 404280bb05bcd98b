#include "platform/HelpWindow.h"

#include "platform/Browser.h"
#include "platform/FittedTextDelegate.h"
#include "platform/HelpFile.h"
#include "platform/HelpScheme.h"
#include "platform/Shell.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace platform {
namespace {

// Pages come from the help file only: a link out of it goes to the desktop's browser, anything
// else the page asks for elsewhere is refused.
class HelpPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override {
        if (isHelpUrl(url))
            return true;
        const QString scheme = url.scheme();
        if (type == NavigationTypeLinkClicked &&
            (scheme == "http" || scheme == "https" || scheme == "mailto"))
            openWithDefaultApp(url.toString());
        return false;
    }
};

class OnlyHelpRequests : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const QUrl url = info.requestUrl();
        info.block(!isHelpUrl(url) && url.scheme() != "data");
    }
};

// Some milliseconds of the event loop's time.
constexpr int kItemsPerTurn = 4000;
constexpr int kFontsMsPerTurn = 20;

int treeSize(const QTreeWidgetItem* item) {
    int size = 1;
    for (int child = 0; child < item->childCount(); ++child)
        size += treeSize(item->child(child));
    return size;
}

} // namespace

HelpWindow::HelpWindow(const HelpPaneNames& names) : QWidget(nullptr, Qt::Window) {
    setObjectName("HelpWindow");
    resize(800, 600);
    browser_ = new Browser;
    if (browser_->view()) {
        // A profile of its own, kept in memory: the help file's addresses mean nothing elsewhere.
        auto* profile = new QWebEngineProfile(this);
        handler_ = new HelpSchemeHandler(profile);
        profile->installUrlSchemeHandler(HelpSchemeHandler::scheme(), handler_);
        profile->setUrlRequestInterceptor(new OnlyHelpRequests(profile));
        browser_->setPage(new HelpPage(profile, browser_));
    }
    browser_->setPageMenu(names.pageMenu);

    contents_ = new QTreeWidget;
    contents_->setObjectName("contents");
    contents_->header()->hide();
    contents_->setItemDelegate(new FittedTextDelegate(contents_));
    index_ = new QListWidget;
    index_->setObjectName("index");
    index_->setItemDelegate(new FittedTextDelegate(index_));
    // Every row has one line: the list need not measure each of thousands of keywords.
    index_->setUniformItemSizes(true);
    keyword_ = new QLineEdit;
    keyword_->setObjectName("keyword");
    auto* indexPane = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPane);
    indexLayout->addWidget(new QLabel(names.keyword));
    indexLayout->addWidget(keyword_);
    indexLayout->addWidget(index_);
    panes_ = new QTabWidget;
    panes_->addTab(contents_, names.contents);
    panes_->addTab(indexPane, names.index);

    auto* splitter = new QSplitter;
    splitter->addWidget(panes_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 560});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    const auto openItem = [this](QTreeWidgetItem* item) {
        openLocal(item->data(0, kHelpLocalRole).toString());
    };
    connect(contents_, &QTreeWidget::itemClicked, this, openItem);
    connect(contents_, &QTreeWidget::itemActivated, this, openItem);
    const auto openKeyword = [this](QListWidgetItem* item) {
        openLocal(indexLocals_.value(index_->row(item)));
    };
    connect(index_, &QListWidget::itemClicked, this, openKeyword);
    connect(index_, &QListWidget::itemActivated, this, openKeyword);
    connect(keyword_, &QLineEdit::textEdited, this, &HelpWindow::findKeyword);
    connect(browser_, &Browser::loadFinished, this, &HelpWindow::followPage);
    fill_ = new QTimer(this);
    connect(fill_, &QTimer::timeout, this, &HelpWindow::fillSome);
    connect(keyword_, &QLineEdit::returnPressed, this, [this, openKeyword] {
        if (QListWidgetItem* item = index_->currentItem())
            openKeyword(item);
    });
}

// The page goes before the profile it belongs to; items not yet in the tree go with the window.
HelpWindow::~HelpWindow() {
    delete browser_;
    for (const PendingItems& pending : pendingContents_)
        qDeleteAll(pending.items);
}

void HelpWindow::setFile(std::shared_ptr<const HelpFile> file, HelpPanes panes) {
    file_ = std::move(file);
    if (handler_) {
        handler_->setFile(file_);
        browser_->view()->page()->settings()->setDefaultTextEncoding(file_->pageEncoding());
    }
    setWindowTitle(file_->title());
    contents_->clear();
    index_->clear();
    keyword_->clear();
    pendingContents_.clear();
    QList<QTreeWidgetItem*> outermost;
    outermost.reserve(qsizetype(panes.contents.size()));
    for (std::unique_ptr<QTreeWidgetItem>& item : panes.contents)
        outermost.append(item.release());
    pendingContents_.push_back({nullptr, std::move(outermost)});
    contentsByTopic_ = std::move(panes.contentsByTopic);
    pendingIndex_ = std::move(panes.indexTexts);
    indexFilled_ = 0;
    keywords_ = std::move(panes.keywords);
    indexLocals_ = std::move(panes.indexLocals);
    fonts_.start({contents_->font(), index_->font()}, panes.characters);
    pageShown_ = false;
    fill_->start();
}

// The fonts go first: a pane shown meanwhile paints what came in.
void HelpWindow::fillSome() {
    if (!fonts_.continueUntil(QDeadlineTimer(kFontsMsPerTurn)))
        return;
    int budget = kItemsPerTurn;
    budget = fillContents(budget);
    budget = fillIndex(budget);
    if (pendingContents_.empty() && indexFilled_ == pendingIndex_.size()) {
        fill_->stop();
        pendingIndex_.clear();
        followPage();
        emit filled();
    }
}

// Items go in runs: one by one, each would be laid out anew in a pane of thousands. An item whose
// entries outnumber what is left of the turn goes alone, its children after it.
int HelpWindow::fillContents(int budget) {
    while (budget > 0 && !pendingContents_.empty()) {
        PendingItems& pending = pendingContents_.front();
        QList<QTreeWidgetItem*> run;
        QTreeWidgetItem* childrenLater = nullptr;
        qsizetype taken = 0;
        for (; taken < pending.items.size(); ++taken) {
            QTreeWidgetItem* item = pending.items[taken];
            const int size = treeSize(item);
            if (size <= budget) {
                run.append(item);
                budget -= size;
                continue;
            }
            if (run.isEmpty()) {
                pendingContents_.push_back({item, item->takeChildren()});
                childrenLater = item;
                run.append(item);
                --budget;
                ++taken;
            }
            break;
        }
        pending.items.remove(0, taken);
        // The reference stands: a deque's push_back moves none of its elements.
        if (QTreeWidgetItem* parent = pending.parent) {
            parent->addChildren(run);
        } else {
            const int first = contents_->topLevelItemCount();
            contents_->addTopLevelItems(run);
            // The outermost entries open. Before the tree's next layout, which lays all rows out
            // at once, opening an item only marks it; expandToDepth() lays the rows out again for
            // each item.
            for (int row = 0; row < run.size(); ++row)
                if (run[row]->childCount() > 0 || run[row] == childrenLater)
                    contents_->expand(contents_->model()->index(first + row, 0));
        }
        if (pending.items.isEmpty())
            pendingContents_.pop_front();
    }
    return budget;
}

int HelpWindow::fillIndex(int budget) {
    const qsizetype count = std::min<qsizetype>(budget, pendingIndex_.size() - indexFilled_);
    if (count <= 0)
        return budget;
    index_->addItems(pendingIndex_.sliced(indexFilled_, count));
    indexFilled_ += count;
    return budget - int(count);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

// As the keyword is typed, the first entry that begins with it is chosen.
void HelpWindow::findKeyword(const QString& text) {
    for (qsizetype row = 0; row < std::min<qsizetype>(keywords_.size(), index_->count()); ++row) {
        if (keywords_[row].startsWith(text, Qt::CaseInsensitive)) {
            QListWidgetItem* item = index_->item(int(row));
            index_->setCurrentItem(item);
            index_->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// The contents show where the page stands, however it was reached.
void HelpWindow::followPage() {
    const QString shown = helpObjectPath(browser_->currentAddress()).toCaseFolded();
    if (QTreeWidgetItem* item = contentsByTopic_.value(shown))
        contents_->setCurrentItem(item);
}

void HelpWindow::openLocal(const QString& local) {
    const QString topic = topicPath(local);
    if (!topic.isEmpty())
        showTopic(topic);
}

void HelpWindow::showTopic(const QString& topic) {
    pageShown_ = true;
    browser_->load(helpUrl(topic));
}

void HelpWindow::showFirstPageUnlessShown() {
    if (!pageShown_ && !file_->defaultTopic().isEmpty())
        showTopic(file_->defaultTopic());
}

void HelpWindow::showContents() {
    panes_->setCurrentIndex(0);
    showFirstPageUnlessShown();
}

void HelpWindow::showIndex() {
    panes_->setCurrentIndex(1);
    keyword_->setFocus();
    showFirstPageUnlessShown();
}

} // namespace platform
