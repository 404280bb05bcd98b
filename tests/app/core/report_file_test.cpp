/*
 * Tests how report pages get their own files in the temp report folder. ReportNames hands out file
 * names: a name already claimed gets a -2, -3 suffix and so on until it is released, and when
 * given the report folder it also skips names already on disk. A ReportFile claims its name from a
 * shared ReportNames when built, frees it when destroyed, and each write replaces the whole file.
 * Writes are refused once a folder on the path is a link or belongs to another user.
 */
#include "app/core/PathTable.h"
#include "app/core/ReportFile.h"
#include "app/core/ReportNames.h"
#include "platform/Files.h"
#include "support/FixedClock.h"
#include "support/Sandbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// The clock on a fixed day at the time given.
class ScopedClock : public ScopedFixedClock {
public:
    // Every ScopedClock pins the same day, so the name a ReportFile claims depends only on the
    // time given.
    explicit ScopedClock(QTime time) : ScopedFixedClock(QDateTime(QDate(2024, 5, 6), time)) {}
};

// A file that cannot be opened reads as "<unreadable>", so a missing file never passes a check for
// empty content.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Releasing frees that exact name: after 759-2 is released, the next claim of 759.htm gets 759-2
// back instead of 759-4.
TEST(ReportNames, ATakenNameGetsASuffixUntilReleased) {
    ReportNames names;
    EXPECT_EQ(names.claim("759.htm"), "759.htm");
    EXPECT_EQ(names.claim("759.htm"), "759-2.htm");
    EXPECT_EQ(names.claim("759.htm"), "759-3.htm");
    names.release("759-2.htm");
    EXPECT_EQ(names.claim("759.htm"), "759-2.htm");
    names.release("759.htm");
    EXPECT_EQ(names.claim("759.htm"), "759.htm");
    EXPECT_EQ(names.claim("760.htm"), "760.htm");
}

// The other edition writes into the same folder: its page is never taken over, while the pages of
// this program's closed windows are reused.
TEST(ReportNames, AFileThisProgramDidNotMakeIsPassedOver) {
    Sandbox sandbox;
    prepareTempReportFolder();
    const platform::PrivateFolder reports = reportFolder();
    const QString folder = sandbox.tempReportFolder();
    // A file this program did not claim sits under the plain name; a claim given the folder must
    // skip it, create 759-2.htm on disk and leave the other file's content as it was.
    sandbox.write("cache/DUVAK Temp/F_temp/759.htm", "other edition");
    ReportNames names;
    EXPECT_EQ(names.claim("759.htm", &reports), "759-2.htm");
    EXPECT_TRUE(QFile::exists(folder + "/759-2.htm"));
    EXPECT_EQ(contentOf(folder + "/759.htm"), "other edition");
    names.release("759-2.htm");
    EXPECT_EQ(names.claim("759.htm", &reports), "759-2.htm");
    // A link under the name is not followed to make the file.
    QFile::link(sandbox.root() + "/elsewhere.htm", folder + "/760.htm");
    // 760.htm is a link, so the name counts as taken and the claim must not create the link's
    // target.
    EXPECT_EQ(names.claim("760.htm", &reports), "760-2.htm");
    EXPECT_FALSE(QFile::exists(sandbox.root() + "/elsewhere.htm"));
}

// 01:11:01 and 01:01:11 both give the name 1111.htm, so the two windows collide by name just as
// two windows opened in the same second do.
TEST(ReportFile, WindowsNamedInTheSameSecondOrByCollidingTimesGetFilesOfTheirOwn) {
    const struct {
        const char* what;
        QTime first;
        QTime second;
    } cases[] = {
        {"same second", QTime(9, 5, 7), QTime(9, 5, 7)},
        {"01:11:01 and 01:01:11", QTime(1, 11, 1), QTime(1, 1, 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        prepareTempReportFolder();
        ReportNames names;
        // The first file is built inside a lambda so its clock scope ends before the second clock
        // is set.
        auto first = [&] {
            const ScopedClock clock(c.first);
            return std::make_unique<ReportFile>(names);
        }();
        const ScopedClock clock(c.second);
        auto second = std::make_unique<ReportFile>(names);

        EXPECT_EQ(QFileInfo(first->path()).dir().path(), tempReportFolder());
        EXPECT_NE(first->path(), second->path());
        ASSERT_TRUE(first->write("first"));
        ASSERT_TRUE(second->write("second"));
        EXPECT_EQ(contentOf(first->path()), "first");
        EXPECT_EQ(contentOf(second->path()), "second");

        // A closed window's name is free again; its old page is simply rewritten.
        const QString released = first->path();
        // Destroying the first ReportFile releases its name; the third is built under the second
        // clock, whose plain name equals the first's, so it gets the freed path.
        first.reset();
        const ReportFile third(names);
        EXPECT_EQ(third.path(), released);
    }
}

TEST(ReportFile, WritingReplacesTheWholeContent) {
    Sandbox sandbox;
    prepareTempReportFolder();
    ReportNames names;
    ReportFile file(names);
    // An empty write still leaves a regular file of zero bytes.
    ASSERT_TRUE(file.write({}));
    EXPECT_TRUE(QFileInfo(file.path()).isFile());
    EXPECT_EQ(contentOf(file.path()), "");
    // A long page followed by a short one leaves only the short text, so the file is truncated and
    // not overwritten in place.
    ASSERT_TRUE(file.write("a longer page\n"));
    ASSERT_TRUE(file.write("short"));
    EXPECT_EQ(contentOf(file.path()), "short");
}

// Another local user who could swap a folder of the path for a link gets no write through it: the
// folders are opened one by one without following links, and the file inside the last one.
TEST(ReportFile, AFolderSwappedForALinkIsRefused) {
    for (const char* swapped : {"cache/DUVAK Temp/F_temp", "cache/DUVAK Temp"}) {
        SCOPED_TRACE(swapped);
        Sandbox sandbox;
        prepareTempReportFolder();
        ReportNames names;
        ReportFile file(names);
        ASSERT_TRUE(file.write("first page"));
        const QString name = QFileInfo(file.path()).fileName();
        const QString folder = sandbox.root() + "/" + swapped;
        sandbox.write("victim/" + name, "victim's file");
        sandbox.write("victim/F_temp/" + name, "victim's file");
        // The real folder is renamed aside and a link to the folder named victim put in its place;
        // a same-named file sits at both depths so either swapped level would be written through.
        ASSERT_TRUE(QDir().rename(folder, folder + ".old"));
        ASSERT_TRUE(QFile::link(sandbox.root() + "/victim", folder));

        EXPECT_FALSE(file.write("report"));
        EXPECT_EQ(contentOf(sandbox.root() + "/victim/" + name), "victim's file");
        EXPECT_EQ(contentOf(sandbox.root() + "/victim/F_temp/" + name), "victim's file");
    }
}

TEST(ReportFile, AFolderOfAnotherUserIsRefused) {
    // Handing a folder to another user needs root, so other runs skip.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    for (const char* given : {"cache/DUVAK Temp", "cache/DUVAK Temp/F_temp"}) {
        SCOPED_TRACE(given);
        Sandbox sandbox;
        prepareTempReportFolder();
        ReportNames names;
        ReportFile file(names);
        ASSERT_EQ(
            ::chown(QFile::encodeName(sandbox.root() + "/" + given).constData(), 65534, 65534), 0);
        EXPECT_FALSE(file.write("report"));
        // The file was created empty along with the ReportFile, and the refused write must leave
        // it that way.
        EXPECT_EQ(contentOf(file.path()), "");
    }
}
