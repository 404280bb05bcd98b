#pragma once
// The help window: the pages of a compiled help file in a browser control, with the file's
// contents and index beside them.
#include "platform/Browser.h"
#include "platform/FontWarmUp.h"
#include "platform/HelpPanes.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace platform {

class HelpFile;
class HelpSchemeHandler;

// The names of the side panes and the page's menu, in the program's language.
struct HelpPaneNames {
    QString contents;
    QString index;
    QString keyword; // the label of the index's search field
    PageMenu pageMenu;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const HelpPaneNames& names);
    ~HelpWindow() override;

    // The file whose pages the window shows from now on, and its panes; it stays open with the
    // window. The fonts of the names' scripts load, then the panes fill, a part at each turn of the
    // event loop, which a map's thousands of entries would hold at once; filled() at the end.
    void setFile(std::shared_ptr<const HelpFile> file, HelpPanes panes);
    // The contents or the index pane in front; the file's first page unless one is shown.
    void showContents();
    void showIndex();
    // An object path inside the file, with an optional fragment ("/pages/a.htm#part").
    void showTopic(const QString& topic);

    Browser* browser() const { return browser_; }
    QTabWidget* panes() const { return panes_; }
    QTreeWidget* contentsTree() const { return contents_; }
    QListWidget* indexList() const { return index_; }
    QLineEdit* keyword() const { return keyword_; }

signals:
    void filled();
    // By the user, or as the user would.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Items for the contents still to come: under a parent in the tree, or outermost.
    struct PendingItems {
        QTreeWidgetItem* parent;
        QList<QTreeWidgetItem*> items;
    };

    void fillSome();
    int fillContents(int budget);
    int fillIndex(int budget);
    void findKeyword(const QString& text);
    void followPage();
    void openLocal(const QString& local);
    void showFirstPageUnlessShown();

    std::shared_ptr<const HelpFile> file_;
    HelpSchemeHandler* handler_ = nullptr;
    bool pageShown_ = false; // a page of the current file
    QHash<QString, QTreeWidgetItem*> contentsByTopic_;
    QStringList keywords_;
    QStringList indexLocals_;
    FontWarmUp fonts_;
    std::deque<PendingItems> pendingContents_;
    QStringList pendingIndex_;
    qsizetype indexFilled_ = 0;
    QTimer* fill_;
    Browser* browser_;
    QTabWidget* panes_;
    QTreeWidget* contents_;
    QListWidget* index_;
    QLineEdit* keyword_;
};

} // namespace platform
