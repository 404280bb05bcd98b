#include "app/core/RecentList.h"
#include "platform/CodePage.h"
#include "support/FullDisk.h"
#include "support/OddFiles.h"
#include "support/RecentListFiles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using platform::cp950::encode;

namespace {

using RecentListTest = RecentListFiles;

} // namespace

TEST_F(RecentListTest, ReadsTheEntriesByTheFilesWordRules) {
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QString("/w/p%1.KEB?").arg(i);
    twelve.last() += "?";
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QString> paths;
    } cases[] = {
        {"an empty file", "", {}},
        {"three entries",
         "C:\\Work\\a.KEB?\r\nD:\\Case 2\\b.KEB?\r\nC:\\x.KEB??",
         {"C:\\Work\\a.KEB", "D:\\Case 2\\b.KEB", "C:\\x.KEB"}},
        {"runs of white space become one blank",
         "  C:\\My  Folder\\a.KEB?\r\n/home/u/My\t\r\n Case/b.KEB??\r\n",
         {"C:\\My Folder\\a.KEB", "/home/u/My Case/b.KEB"}},
        {"twelve entries",
         twelve.join("\r\n").toLatin1(),
         {"/w/p1.KEB", "/w/p2.KEB", "/w/p3.KEB", "/w/p4.KEB", "/w/p5.KEB", "/w/p6.KEB", "/w/p7.KEB",
          "/w/p8.KEB", "/w/p9.KEB", "/w/p10.KEB"}},
        {"nothing after the closing ??", "/a.KEB??\r\n/b.KEB?\r\n/c.KEB??", {"/a.KEB"}},
        {"no closing ??, an unfinished entry last",
         "/a.KEB?\r\n/b.KEB?\r\n/c",
         {"/a.KEB", "/b.KEB"}},
        {"entries without text take no slot", "?\r\n/a.KEB?\r\n??", {"/a.KEB"}},
        {"code page 950 text", encode("/專案/許可 甲.KEB??"), {"/專案/許可 甲.KEB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIni(c.bytes);
        RecentList list;
        // A slot filled beforehand shows that reading replaces the list instead of merging into
        // it; for the empty file count() must come out zero.
        list.slot[0] = "left over";
        EXPECT_EQ(ReadRecentFile(list), iniPath());
        EXPECT_EQ(pathsOf(list), c.paths);
        EXPECT_EQ(list.count(), int(c.paths.size()));
    }
    // With the file removed, ReadRecentFile returns an empty path and the list must equal a
    // default RecentList, so the leftover slot is cleared even when nothing is read.
    QFile::remove(iniPath());
    RecentList list;
    list.slot[0] = "left over";
    EXPECT_EQ(ReadRecentFile(list), QString());
    EXPECT_EQ(list, RecentList());
}

// Modification times count in two-second steps: b is one second after a, so both share a step and
// keep their order, while d, two seconds after a, moves ahead of both.
TEST_F(RecentListTest, SortsNewestFirstInTwoSecondSteps) {
    const QString a = project("a.KEB", at(2012, 5, 1, 10, 0, 0));
    const QString b = project("b.KEB", at(2012, 5, 1, 10, 0, 1));
    const QString c = project("c.KEB", at(2011, 12, 31, 23, 59, 59));
    const QString d = project("d.KEB", at(2012, 5, 1, 10, 0, 2));
    // e is one second before midnight on the day before a; it still sorts after a, so the date
    // outweighs the time of day.
    const QString e = project("e.KEB", at(2012, 4, 30, 23, 59, 59));
    const QString gone1 = missing("gone1.KEB");
    const QString gone2 = missing("gone2.KEB");
    struct Case {
        const char* name;
        std::vector<QString> entries;
        int n;
        std::vector<QString> sorted;
    } cases[] = {
        {"equal steps keep their order", {a, b, c}, 3, {a, b, c}},
        {"equal steps keep their order, reversed", {b, a, c}, 3, {b, a, c}},
        {"older year last", {c, a, b}, 3, {a, b, c}},
        {"the next step is newer", {a, b, d}, 3, {d, a, b}},
        {"month and day before the time of day", {e, a}, 2, {a, e}},
        {"missing files after the dated ones", {gone1, c, gone2, a}, 4, {a, c, gone1, gone2}},
        {"only the first n slots", {c, a, d}, 2, {a, c, d}},
        {"one slot", {c, a}, 1, {c, a}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        RecentList list = listOf(k.entries);
        // SortHistory(n) reorders only the first n slots: with n of 2, d in the third slot stays
        // there though it is the newest, and with n of 1 nothing moves. Missing files go after
        // every dated one, keeping their own order.
        list.SortHistory(k.n);
        EXPECT_EQ(pathsOf(list), k.sorted);
    }
}

// AddRecentProject returns false and leaves even an unsorted list as it was when the exact path is
// already listed; paths differing only in letter case are two entries. A full list loses its tenth
// slot to the new path and is then sorted.
TEST_F(RecentListTest, AddsOnlyNewPathsAndSortsAfterAnAddition) {
    const QString oldest = project("oldest.KEB", at(2001, 1, 1, 0, 0, 0));
    const QString newest = project("newest.KEB", at(2030, 1, 1, 0, 0, 0));
    std::vector<QString> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(project(QString("p%1.KEB").arg(i), at(2010, 1, 1, 0, 0, 2 * (10 - i))));
    // Adding oldest to the full list overwrites p9 in the tenth slot, and sorting leaves it there
    // as the oldest.
    std::vector<QString> nineAndOldest(ten.begin(), ten.end() - 1);
    nineAndOldest.push_back(oldest);
    // Adding newest also overwrites p9, but sorting brings it to the front and shifts p0 to p8
    // down by one.
    std::vector<QString> newestAndNine{newest};
    newestAndNine.insert(newestAndNine.end(), ten.begin(), ten.end() - 1);
    const QString lower = project("case.keb", at(2020, 1, 1, 0, 0, 0));
    const QString upper = project("case.KEB", at(2021, 1, 1, 0, 0, 0));
    struct Case {
        const char* name;
        std::vector<QString> before;
        QString added;
        bool changed;
        std::vector<QString> after;
    } cases[] = {
        {"a listed path changes nothing, not even the order",
         {oldest, newest},
         oldest,
         false,
         {oldest, newest}},
        {"letter case makes another entry", {lower}, upper, true, {upper, lower}},
        {"appended, then sorted", {oldest}, newest, true, {newest, oldest}},
        {"a full list: an old file replaces slot 10 and stays last", ten, oldest, true,
         nineAndOldest},
        {"a full list: a new file replaces slot 10 and comes first", ten, newest, true,
         newestAndNine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecentList list = listOf(c.before);
        EXPECT_EQ(list.AddRecentProject(c.added), c.changed);
        EXPECT_EQ(pathsOf(list), c.after);
    }
}

// At exit every slot is written; at close only paths whose files exist. A missing first slot still
// leaves its line as an empty one before the CRLF, while a missing later slot leaves no trace. A
// path holding "?", the entry mark, and one holding é are left out entirely.
TEST_F(RecentListTest, WritesTheFileByteForByte) {
    std::map<QString, QString> path;
    for (const char* name : {"a", "c", "d", "e", "f", "g", "h", "i", "j", "甲"})
        path[name] = project(QString(name) + ".KEB");
    for (const char* name : {"b", "x"})
        path[name] = missing(QString(name) + ".KEB");
    path["q"] = project("why?.KEB");
    path["u"] = project("é.KEB");
    const std::vector<QString> ten{path["a"], path["b"], path["c"], path["d"], path["e"],
                                   path["f"], path["g"], path["h"], path["i"], path["j"]};
    enum Write { Exit, Close };
    struct Case {
        const char* name;
        Write write;
        std::vector<QString> entries;
        QString expected; // <name> stands for the path of that name
    } cases[] = {
        {"exit: every entry", Exit, {path["a"], path["b"], path["c"]}, "<a>?\r\n<b>?\r\n<c>??"},
        {"close: existing files only", Close, {path["a"], path["b"], path["c"]}, "<a>?\r\n<c>??"},
        {"close: slot 1 missing", Close, {path["b"], path["a"], path["c"]}, "\r\n<a>?\r\n<c>??"},
        {"close: the last slot missing", Close, {path["a"], path["c"], path["b"]}, "<a>?\r\n<c>??"},
        {"exit: ten entries", Exit, ten,
         "<a>?\r\n<b>?\r\n<c>?\r\n<d>?\r\n<e>?\r\n<f>?\r\n<g>?\r\n<h>?\r\n<i>?\r\n<j>??"},
        {"close: ten entries, one missing", Close, ten,
         "<a>?\r\n<c>?\r\n<d>?\r\n<e>?\r\n<f>?\r\n<g>?\r\n<h>?\r\n<i>?\r\n<j>??"},
        {"exit: no entry", Exit, {}, ""},
        {"close: no existing file", Close, {path["b"], path["x"]}, ""},
        {"code page 950 bytes", Exit, {path["甲"]}, "<甲>??"},
        {"paths the format cannot hold are left out",
         Exit,
         {path["a"], path["q"], path["u"]},
         "<a>??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Old content is written first so each case proves the file is replaced whole; the two
        // empty cases must leave zero bytes.
        writeIni("old content");
        const RecentList list = listOf(c.entries);
        if (c.write == Exit)
            writeRecentFileAtExit(list, iniPath());
        else
            writeRecentFileAtClose(list, iniPath());
        QString expected = c.expected;
        // Each placeholder such as <a> is swapped for the real sandbox path before encoding, so
        // the expected bytes go through the same code page 950 step as the written ones.
        for (const auto& [name, p] : path)
            expected.replace("<" + name + ">", p);
        EXPECT_EQ(iniBytes(), encode(expected));
    }
}

// While ScopedFullDisk is alive, both writers return false and the bytes of the last run stay
// untouched; once its scope has closed, a write at exit succeeds again.
TEST_F(RecentListTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
    const RecentList list = listOf({project("a.KEB"), project("b.KEB")});
    for (bool atExit : {true, false}) {
        SCOPED_TRACE(atExit ? "exit" : "close");
        writeIni("old entry of the last run??");
        bool written = true;
        {
            // The block ends the full disk before the check that writing works again.
            ScopedFullDisk fullDisk;
            written = atExit ? writeRecentFileAtExit(list, iniPath())
                             : writeRecentFileAtClose(list, iniPath());
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(iniBytes(), "old entry of the last run??");
        EXPECT_TRUE(writeRecentFileAtExit(list, iniPath()));
    }
}

// Reading takes only the start of the file: a gigabyte file whose first bytes hold two entries
// reads both in under two seconds, and a FIFO under the ini name returns and leaves the list
// empty.
TEST_F(RecentListTest, AHugeOrOddFileCostsNoMoreThanASmallOne) {
    const QString a = project("a.KEB");
    const QString b = project("b.KEB");
    RecentList list;
    makeGigabyteFile(iniPath(), encode(a + "?\r\n" + b + "??\r\n"));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ReadRecentFile(list), iniPath());
    EXPECT_EQ(pathsOf(list), (std::vector<QString>{a, b}));
    EXPECT_LT(timer.elapsed(), 2000);

    QFile::remove(iniPath());
    makeFifo(iniPath());
    ReadRecentFile(list);
    EXPECT_EQ(list.count(), 0);
}

// Neither writer creates the ini file: with an empty path, or a path where no file exists yet,
// nothing appears on disk.
TEST_F(RecentListTest, WritesNothingWithoutTheFileOfTheStart) {
    const RecentList list = listOf({project("a.KEB")});
    for (const QString& ini : {QString(), iniPath()}) {
        writeRecentFileAtExit(list, ini);
        writeRecentFileAtClose(list, ini);
        EXPECT_FALSE(QFileInfo::exists(iniPath()));
    }
    // A folder of that name is no file either.
    QDir(sandbox_.work()).mkdir("kebfile.ini");
    // A folder under the ini name is not replaced by a file either.
    writeRecentFileAtExit(list, iniPath());
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

// A full round trip: twelve entries are read as ten, a first slot holding two blanks is written at
// exit, and reading again gives ten slots with one blank and p10 still last.
TEST_F(RecentListTest, ARestartKeepsTenEntriesAndOneBlankPerRun) {
    QStringList entries;
    for (int i = 1; i <= 12; ++i)
        entries << missing(QString("p%1.KEB").arg(i)) + "?";
    entries.last() += "?";
    writeIni(entries.join("\r\n").toLatin1());
    RecentList list;
    ASSERT_EQ(ReadRecentFile(list), iniPath());
    list.slot[0] = sandbox_.work() + "/My  Folder/a.KEB";
    writeRecentFileAtExit(list, iniPath());

    RecentList again;
    ReadRecentFile(again);
    EXPECT_EQ(again.count(), 10);
    EXPECT_EQ(again.slot[0], sandbox_.work() + "/My Folder/a.KEB");
    EXPECT_EQ(again.slot[9], missing("p10.KEB"));
}
