// The real help service without the browser engine: the window, its panes and the addresses it
// shows.
#include "platform/Browser.h"
#include "platform/Help.h"

#include "support/CraftedHelpFile.h"
#include "support/Sandbox.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kFixture = TESSARO_FIXTURES "/help/fixture.chm";

QString shownAddress() {
    return helpWindow()->browser()->currentAddress().toString();
}

// A shorter time limit for the real service's requests, while it lives.
struct ScopedHelpCallLimit {
    explicit ScopedHelpCallLimit(std::chrono::milliseconds limit) { setHelpCallLimit(limit); }
    ~ScopedHelpCallLimit() { setHelpCallLimit(kHelpCallLimit); }
};

QStringList indexTexts() {
    QStringList texts;
    for (int row = 0; row < helpWindow()->indexList()->count(); ++row)
        texts << helpWindow()->indexList()->item(row)->text();
    return texts;
}

} // namespace

TEST(HelpWindow, ContentsIndexAndContextIdsOpenOneWindowAtTheirPlace) {
    help().show(kFixture, HelpCommand::Context, 50018);
    HelpWindow* window = helpWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fixture Help");
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");

    QTreeWidget* contents = window->contentsTree();
    ASSERT_EQ(contents->topLevelItemCount(), 2);
    QTreeWidgetItem* first = contents->topLevelItem(0);
    EXPECT_EQ(first->text(0), "說明");
    EXPECT_TRUE(first->isExpanded());
    ASSERT_EQ(first->childCount(), 2);
    EXPECT_EQ(first->child(1)->text(0), "Flow & PHF");
    EXPECT_EQ(contents->topLevelItem(1)->text(0), "Without a page");
    emit contents->itemClicked(first->child(1), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm");
    emit contents->itemClicked(contents->topLevelItem(1), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm") << "a heading without a page";

    help().show(kFixture, HelpCommand::Index);
    EXPECT_EQ(helpWindow(), window);
    EXPECT_EQ(window->panes()->currentIndex(), 1);
    EXPECT_EQ(indexTexts(), QStringList({"flow", "lanes", "    number of", "車道"}));
    QTest::keyClicks(window->keyword(), "NU");
    ASSERT_TRUE(window->indexList()->currentItem());
    EXPECT_EQ(window->indexList()->currentItem()->text(), "    number of");
    QTest::keyClick(window->keyword(), Qt::Key_Return);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");

    // An id the file does not map leaves the page shown and puts the contents in front.
    help().show(kFixture, HelpCommand::Context, 10002);
    EXPECT_EQ(window->panes()->currentIndex(), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");
    help().show(kFixture, HelpCommand::Context, 10071);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm");
    EXPECT_EQ(contents->currentItem(), first->child(1)) << "the contents follow the page";
    EXPECT_EQ(helpWindow(), window);
}

TEST(HelpWindow, AnotherFileOpensAtItsFirstPage) {
    Sandbox sandbox;
    const QString copy = sandbox.root() + "/DUVAK2001HELP.chm";
    ASSERT_TRUE(QFile::copy(kFixture, copy));
    help().show(kFixture, HelpCommand::Context, 50018);
    help().show(copy, HelpCommand::Contents);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");
    help().show(copy, HelpCommand::Index);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");
}

TEST(HelpWindow, MissingOrDamagedFilesShowNothing) {
    if (helpWindow())
        helpWindow()->close();
    Sandbox sandbox;
    QFile whole(kFixture);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    sandbox.write("cut.chm", bytes.left(bytes.size() - 100));
    sandbox.write("junk.chm", QByteArray(20000, '\x5a'));
    sandbox.write("folder.chm/page.htm");
    for (const char* name : {"missing.chm", "cut.chm", "junk.chm", "folder.chm", ""})
        for (HelpCommand command :
             {HelpCommand::Contents, HelpCommand::Index, HelpCommand::Context}) {
            help().show(name[0] ? sandbox.root() + "/" + name : QString(), command, 50018);
            EXPECT_TRUE(!helpWindow() || !helpWindow()->isVisible()) << name;
        }
}

// However deep a file nests its maps, the panes are no deeper than 16 levels: the contents tree is
// made, shown and taken down without depth, and an index entry's indent is at most 4 x 15.
TEST(HelpWindow, DeepMapsMakeShallowPanes) {
    Sandbox sandbox;
    CraftedHelpFile deep;
    deep.contents = nestedSiteMap(300);
    deep.index = nestedSiteMap(300);
    const QString path = sandbox.root() + "/deep.chm";
    ASSERT_TRUE(deep.write(path));
    help().show(path, HelpCommand::Index);
    ASSERT_TRUE(helpWindow());
    int deepest = 0;
    for (QTreeWidgetItemIterator it(helpWindow()->contentsTree()); *it; ++it) {
        int depth = 1;
        for (QTreeWidgetItem* item = *it; item->parent(); item = item->parent())
            ++depth;
        deepest = std::max(deepest, depth);
    }
    EXPECT_EQ(deepest, 16);
    const QStringList texts = indexTexts();
    ASSERT_EQ(texts.size(), 300);
    EXPECT_EQ(texts.first(), "deeper");
    EXPECT_EQ(texts.last(), QString(60, ' ') + "deeper");
    help().show(kFixture, HelpCommand::Contents);
    EXPECT_EQ(helpWindow()->contentsTree()->topLevelItemCount(), 2);
}

// Past its time limit a request does nothing: the window stays as it was, shown or not, and a file
// that could not be shown in time is not read again until it changes.
TEST(HelpWindow, ARequestPastItsTimeLimitDoesNothing) {
    help().show(kFixture, HelpCommand::Context, 50018);
    HelpWindow* window = helpWindow();
    ASSERT_TRUE(window);
    window->close();
    Sandbox sandbox;
    const QString other = sandbox.root() + "/other.chm";
    CraftedHelpFile crafted;
    ASSERT_TRUE(crafted.write(other));
    {
        const ScopedHelpCallLimit noTime(std::chrono::milliseconds(0));
        help().show(kFixture, HelpCommand::Context, 10071);
        help().show(other, HelpCommand::Index);
    }
    EXPECT_EQ(helpWindow(), window);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fixture Help");
    EXPECT_EQ(window->contentsTree()->topLevelItemCount(), 2);
    EXPECT_EQ(window->panes()->currentIndex(), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");

    help().show(other, HelpCommand::Index);
    EXPECT_FALSE(window->isVisible());
    crafted.title = "Crafted again";
    ASSERT_TRUE(crafted.write(other));
    help().show(other, HelpCommand::Index);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Crafted again");
}

// A view lays out the whole text of a row to paint it, which takes seconds for a name of
// megabytes: the panes show a name's beginning. The contents follow the page whatever the case and
// the slashes of the map's topic.
TEST(HelpWindow, PanesShowLongNamesCutAndFollowThePage) {
    Sandbox sandbox;
    CraftedHelpFile crafted;
    crafted.contents = "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" +
                       QByteArray(1 << 20, 'N') +
                       "\"><param name=\"Local\" value=\"\\//START.HTM\"></object></ul>";
    crafted.index = crafted.contents;
    const QString path = sandbox.root() + "/long.chm";
    ASSERT_TRUE(crafted.write(path));
    help().show(path, HelpCommand::Contents);
    ASSERT_TRUE(helpWindow());
    QTreeWidget* contents = helpWindow()->contentsTree();
    ASSERT_EQ(contents->topLevelItemCount(), 1);
    const QString shown = contents->topLevelItem(0)->text(0);
    EXPECT_TRUE(shown.size() < 10000 && shown.startsWith("NNNN")) << shown.size();
    const QStringList texts = indexTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.first(), shown);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");
    EXPECT_EQ(contents->currentItem(), contents->topLevelItem(0));
}
