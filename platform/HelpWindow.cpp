#include "platform/HelpWindow.h"

#include "platform/Browser.h"
#include "platform/HelpFile.h"
#include "platform/HelpScheme.h"
#include "platform/Shell.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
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
    index_ = new QListWidget;
    index_->setObjectName("index");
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
    connect(keyword_, &QLineEdit::returnPressed, this, [this, openKeyword] {
        if (QListWidgetItem* item = index_->currentItem())
            openKeyword(item);
    });
}

// The page goes before the profile it belongs to.
HelpWindow::~HelpWindow() {
    delete browser_;
}

void HelpWindow::setFile(std::shared_ptr<const HelpFile> file, HelpPanes panes) {
    file_ = std::move(file);
    if (handler_) {
        handler_->setFile(file_);
        browser_->view()->page()->settings()->setDefaultTextEncoding(file_->pageEncoding());
    }
    setWindowTitle(file_->title());
    fillContents(panes);
    fillIndex(panes);
    pageShown_ = false;
}

// The items are handed over at once: one by one, each would be laid out anew in a pane of
// thousands.
void HelpWindow::fillContents(HelpPanes& panes) {
    contents_->clear();
    QList<QTreeWidgetItem*> topLevel;
    topLevel.reserve(qsizetype(panes.contents.size()));
    for (std::unique_ptr<QTreeWidgetItem>& item : panes.contents)
        topLevel.append(item.release());
    contents_->addTopLevelItems(topLevel);
    // The outermost entries open. Before the tree's next layout, which lays all rows out at once,
    // opening an item only marks it; expandToDepth() lays the rows out again for each item.
    for (int row = 0; row < topLevel.size(); ++row)
        if (topLevel[row]->childCount() > 0)
            contents_->expand(contents_->model()->index(row, 0));
    contentsByTopic_ = std::move(panes.contentsByTopic);
}

void HelpWindow::fillIndex(HelpPanes& panes) {
    index_->clear();
    keyword_->clear();
    index_->addItems(panes.indexTexts);
    keywords_ = std::move(panes.keywords);
    indexLocals_ = std::move(panes.indexLocals);
}

// As the keyword is typed, the first entry that begins with it is chosen.
void HelpWindow::findKeyword(const QString& text) {
    for (qsizetype row = 0; row < keywords_.size(); ++row) {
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
