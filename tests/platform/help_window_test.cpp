// The real help service without the browser engine: the window, its panes and the addresses it
// shows.
#include "platform/Browser.h"
#include "platform/Help.h"
#include "platform/HelpFile.h"
#include "platform/HelpScheme.h"

#include "support/CraftedHelpFile.h"
#include "support/HelpFixture.h"
#include "support/Patience.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kFixture = TESSARO_FIXTURES "/help/fixture.chm";

QString shownAddress() {
    return helpWindow()->browser()->currentAddress().toString();
}

// Asks, and waits until the request is served as far as it will be.
void request(const QString& file, HelpCommand command, int contextId = 0) {
    help().show(file, command, contextId);
    ASSERT_TRUE(QTest::qWaitFor([] { return !helpReading(); }, kPatienceMs));
}

// The real reader behind a script of the test's: its runs are counted, one line each in the file
// "runs", and it sleeps first as long as the file "stall" says.
class ScriptedReader {
public:
    ScriptedReader() {
        const QString path = sandbox_.root() + "/reader";
        QFile script(path);
        const QByteArray text = "#!/bin/sh\necho $$ >> '" + QFile::encodeName(runsPath()) +
                                "'\nsleep \"$(cat '" + QFile::encodeName(stallPath()) +
                                "' 2>/dev/null || echo 0)\"\nexec '" +
                                QFile::encodeName(helpReaderBesideProgram()) + "' \"$1\"\n";
        EXPECT_TRUE(script.open(QIODevice::WriteOnly) && script.write(text) == text.size());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setHelpReader(path);
    }
    ~ScriptedReader() { setHelpReader(QString()); }
    ScriptedReader(const ScriptedReader&) = delete;
    ScriptedReader& operator=(const ScriptedReader&) = delete;

    void stallFor(double seconds) const { sandbox_.write("stall", QByteArray::number(seconds)); }
    qsizetype runs() const { return pids().size(); }
    // Of each run, the reader's process.
    QList<QByteArray> pids() const {
        QFile file(runsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split('\n')
                                              : QList<QByteArray>();
    }
    // A copy of the fixture that no window has shown yet.
    QString freshFixture(const QString& name) const {
        const QString path = sandbox_.root() + "/" + name;
        EXPECT_TRUE(QFile::copy(kFixture, path));
        return path;
    }
    const Sandbox& sandbox() const { return sandbox_; }

private:
    QString runsPath() const { return sandbox_.root() + "/runs"; }
    QString stallPath() const { return sandbox_.root() + "/stall"; }

    Sandbox sandbox_;
};

QStringList indexTexts() {
    QStringList texts;
    for (int row = 0; row < helpWindow()->indexList()->count(); ++row)
        texts << helpWindow()->indexList()->item(row)->text();
    return texts;
}

using HelpWindowTest = HelpFixture;

} // namespace

TEST_F(HelpWindowTest, ContentsIndexAndContextIdsOpenOneWindowAtTheirPlace) {
    request(kFixture, HelpCommand::Context, 50018);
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

    request(kFixture, HelpCommand::Index);
    EXPECT_EQ(helpWindow(), window);
    EXPECT_EQ(window->panes()->currentIndex(), 1);
    EXPECT_EQ(indexTexts(), QStringList({"flow", "lanes", "    number of", "車道"}));
    QTest::keyClicks(window->keyword(), "NU");
    ASSERT_TRUE(window->indexList()->currentItem());
    EXPECT_EQ(window->indexList()->currentItem()->text(), "    number of");
    QTest::keyClick(window->keyword(), Qt::Key_Return);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");

    // An id the file does not map leaves the page shown and puts the contents in front.
    request(kFixture, HelpCommand::Context, 10002);
    EXPECT_EQ(window->panes()->currentIndex(), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");
    request(kFixture, HelpCommand::Context, 10071);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm");
    EXPECT_EQ(contents->currentItem(), first->child(1)) << "the contents follow the page";
    EXPECT_EQ(helpWindow(), window);
}

TEST_F(HelpWindowTest, AnotherFileOpensAtItsFirstPage) {
    Sandbox sandbox;
    const QString copy = sandbox.root() + "/DUVAK2001HELP.chm";
    ASSERT_TRUE(QFile::copy(kFixture, copy));
    request(kFixture, HelpCommand::Context, 50018);
    request(copy, HelpCommand::Contents);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");
    request(copy, HelpCommand::Index);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");
}

TEST_F(HelpWindowTest, MissingOrDamagedFilesShowNothing) {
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
            request(name[0] ? sandbox.root() + "/" + name : QString(), command, 50018);
            EXPECT_TRUE(!helpWindow() || !helpWindow()->isVisible()) << name;
        }
}

// However deep a file nests its maps, the panes are no deeper than 16 levels: the contents tree is
// made, shown and taken down without depth, and an index entry's indent is at most 4 x 15.
TEST_F(HelpWindowTest, DeepMapsMakeShallowPanes) {
    Sandbox sandbox;
    CraftedHelpFile deep;
    deep.contents = nestedSiteMap(300);
    deep.index = nestedSiteMap(300);
    const QString path = sandbox.root() + "/deep.chm";
    ASSERT_TRUE(deep.write(path));
    request(path, HelpCommand::Index);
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
    request(kFixture, HelpCommand::Contents);
    EXPECT_EQ(helpWindow()->contentsTree()->topLevelItemCount(), 2);
}

// The file is read and its panes made while the event loop goes on; the requests made meanwhile
// wait for that one reading, and the window shows the newest of them.
TEST_F(HelpWindowTest, AReadingHeldUpLeavesTheProgramRunningAndShowsTheNewestRequest) {
    const ScriptedReader reader;
    reader.stallFor(0.5);
    const QString file = reader.freshFixture("held.chm");
    help().show(file, HelpCommand::Context, 50018);
    EXPECT_TRUE(helpReading());
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    QTest::qWait(200);
    help().show(file, HelpCommand::Index);
    help().show(file, HelpCommand::Context, 10071);
    ASSERT_TRUE(QTest::qWaitFor([] { return !helpReading(); }, kPatienceMs));
    EXPECT_GE(ticks, 10) << "the event loop turned while the file was read";
    EXPECT_EQ(reader.runs(), 1);
    ASSERT_TRUE(helpWindow());
    EXPECT_TRUE(helpWindow()->isVisible());
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm");
    EXPECT_EQ(helpWindow()->panes()->currentIndex(), 0);
}

// The program's end stops the reading at once, and the reader goes with it.
TEST_F(HelpWindowTest, AReadingUnderWayEndsWithTheProgram) {
    const ScriptedReader reader;
    reader.stallFor(60);
    help().show(reader.freshFixture("ending.chm"), HelpCommand::Contents);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.runs() == 1; }, kPatienceMs));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    EXPECT_FALSE(helpReading());
    QFile status("/proc/" + reader.pids().value(0) + "/stat");
    EXPECT_FALSE(status.open(QIODevice::ReadOnly)) << "the reader was waited for";
}

// The reader stalls past its time the first time only, as on a machine that froze a moment.
TEST_F(HelpWindowTest, AReadingOutOfTimeIsTriedAgainAtTheNextRequest) {
    request(kFixture, HelpCommand::Context, 50018);
    HelpWindow* window = helpWindow();
    ASSERT_TRUE(window);
    window->close();
    const ScriptedReader reader;
    const QString file = reader.freshFixture("stalled.chm");
    reader.stallFor(60);
    request(file, HelpCommand::Context, 10071);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");
    reader.stallFor(0);
    request(file, HelpCommand::Context, 10071);
    EXPECT_EQ(reader.runs(), 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/flow.htm");
}

// A file that is no help file leaves the window as it was, shown or not, and reads the same until
// it changes.
TEST_F(HelpWindowTest, AFileRefusedIsNotReadAgainUntilItChanges) {
    request(kFixture, HelpCommand::Context, 50018);
    HelpWindow* window = helpWindow();
    ASSERT_TRUE(window);
    window->close();
    const ScriptedReader reader;
    const QString other = reader.sandbox().root() + "/other.chm";
    reader.sandbox().write("other.chm", QByteArray(20000, '\x5a'));
    for (HelpCommand command : {HelpCommand::Index, HelpCommand::Contents})
        request(other, command);
    EXPECT_EQ(reader.runs(), 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fixture Help");
    EXPECT_EQ(window->contentsTree()->topLevelItemCount(), 2);
    EXPECT_EQ(window->panes()->currentIndex(), 0);
    EXPECT_EQ(shownAddress(), "helpfile://help/pages/lanes.htm");

    CraftedHelpFile crafted;
    crafted.title = "Crafted again";
    ASSERT_TRUE(crafted.write(other));
    request(other, HelpCommand::Index);
    EXPECT_EQ(reader.runs(), 2);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Crafted again");
}

// The user who closes the window while a file is read or while the panes fill wants no help shown
// until asking again; the next request shows the window as usual.
TEST_F(HelpWindowTest, AWindowClosedWhileAFileIsReadOrThePanesFillStaysClosed) {
    const ScriptedReader reader;
    request(kFixture, HelpCommand::Context, 50018);
    HelpWindow* window = helpWindow();
    ASSERT_TRUE(window && window->isVisible());

    reader.stallFor(0.3);
    const QString read = reader.freshFixture("read.chm");
    help().show(read, HelpCommand::Index);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.runs() == 2; }, kPatienceMs));
    window->close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !helpReading(); }, kPatienceMs));
    EXPECT_FALSE(window->isVisible()) << "closed while the file was read";
    request(read, HelpCommand::Index);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->panes()->currentIndex(), 1);
    EXPECT_EQ(shownAddress(), "helpfile://help/start.htm");

    reader.stallFor(0);
    QByteArray keywords;
    for (int i = 0; i < 9000; ++i)
        keywords += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"keyword " +
                    QByteArray::number(i) + "\"></object>";
    CraftedHelpFile large;
    large.index = "<ul>" + keywords + "</ul>";
    const QString path = reader.sandbox().root() + "/large.chm";
    ASSERT_TRUE(large.write(path));
    const QMetaObject::Connection closing =
        QObject::connect(window->indexList()->model(), &QAbstractItemModel::rowsInserted, window,
                         [window] { window->close(); });
    help().show(path, HelpCommand::Contents);
    ASSERT_TRUE(QTest::qWaitFor([] { return !helpReading(); }, kPatienceMs));
    QObject::disconnect(closing);
    EXPECT_FALSE(window->isVisible()) << "closed while the panes filled";
    EXPECT_EQ(window->indexList()->count(), 9000);
    request(path, HelpCommand::Contents);
    EXPECT_EQ(reader.runs(), 4) << "the file filled is not read again";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Crafted");
    EXPECT_EQ(window->panes()->currentIndex(), 0);
}

// The panes fill a part at a time; an entry with more entries under it than a part holds goes
// first, its entries after it, and the whole comes out as the map has it.
TEST_F(HelpWindowTest, MapsLargerThanAPartFillThePanesWhole) {
    const auto entry = [](const QByteArray& name) {
        return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + name +
               "\"></object>";
    };
    QByteArray leaves;
    QByteArray keywords;
    for (int i = 0; i < 9000; ++i) {
        leaves += entry("leaf " + QByteArray::number(i));
        keywords += entry("keyword " + QByteArray::number(i));
    }
    Sandbox sandbox;
    CraftedHelpFile crafted;
    crafted.contents = "<ul>" + entry("big") + "<ul>" + entry("bigger") + "<ul>" + leaves +
                       "</ul>" + leaves + "</ul>" + entry("last") + "</ul>";
    crafted.index = "<ul>" + keywords + "</ul>";
    const QString path = sandbox.root() + "/large.chm";
    ASSERT_TRUE(crafted.write(path));
    request(path, HelpCommand::Contents);
    ASSERT_TRUE(helpWindow());
    QTreeWidget* contents = helpWindow()->contentsTree();
    ASSERT_EQ(contents->topLevelItemCount(), 2);
    QTreeWidgetItem* big = contents->topLevelItem(0);
    EXPECT_TRUE(big->isExpanded());
    EXPECT_EQ(contents->topLevelItem(1)->text(0), "last");
    ASSERT_EQ(big->childCount(), 9001);
    EXPECT_EQ(big->child(0)->text(0), "bigger");
    EXPECT_EQ(big->child(9000)->text(0), "leaf 8999");
    ASSERT_EQ(big->child(0)->childCount(), 9000);
    EXPECT_EQ(big->child(0)->child(4321)->text(0), "leaf 4321");
    const QStringList texts = indexTexts();
    ASSERT_EQ(texts.size(), 9000);
    EXPECT_EQ(texts.last(), "keyword 8999");
}

// A view lays out the whole text of a row to paint it, which takes seconds for a name of
// megabytes: the panes show a name's beginning. The contents follow the page whatever the case and
// the slashes of the map's topic.
TEST_F(HelpWindowTest, PanesShowLongNamesCutAndFollowThePage) {
    Sandbox sandbox;
    CraftedHelpFile crafted;
    crafted.contents = "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" +
                       QByteArray(1 << 20, 'N') +
                       "\"><param name=\"Local\" value=\"\\//START.HTM\"></object></ul>";
    crafted.index = crafted.contents;
    const QString path = sandbox.root() + "/long.chm";
    ASSERT_TRUE(crafted.write(path));
    request(path, HelpCommand::Contents);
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

// However often the pages show one object, the engine reads it where the open file holds it, and
// what it still reads keeps the file open.
TEST(HelpScheme, BodiesOfAnObjectReadItWhereTheFileHoldsIt) {
    std::shared_ptr<const HelpFile> file = HelpFile::open(kFixture);
    ASSERT_TRUE(file);
    const char* held = file->object("/pages/sign.gif")->data();
    QObject owner;
    QIODevice* first = helpObjectBody(file, "/pages/sign.gif", &owner);
    QIODevice* second = helpObjectBody(file, "/PAGES/SIGN.GIF", &owner);
    ASSERT_TRUE(first && second);
    for (QIODevice* body : {first, second})
        EXPECT_EQ(static_cast<QBuffer*>(body)->data().constData(), held);
    EXPECT_FALSE(helpObjectBody(file, "/missing.htm", &owner));
    file.reset();
    QFile picture(TESSARO_FIXTURES "/help/pages/sign.gif");
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly) && first->open(QIODevice::ReadOnly));
    EXPECT_EQ(first->readAll(), picture.readAll());
}
