/*
 * Checks that a WindowReportFile fails without harm when its report path cannot be written. Each
 * window shows one Stop box naming its path and beeps once, however many writes fail, and
 * errorShown() records that. A link at the path is never followed: its target keeps its content or
 * stays absent. The box uses the current edition's caption and words.
 */
#include "app/core/PathTable.h"
#include "app/core/ReportNames.h"
#include "app/ui/WindowReportFile.h"
#include "support/RecordingMessages.h"
#include "support/Sandbox.h"
#include "support/ScopedEdition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace platform;

namespace {

// A file that cannot be read yields a marker that no expected content matches.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(ReportFile, AFileThatCannotBeWrittenIsReportedOncePerWindow) {
    enum class Obstacle { Link, DanglingLink, Folder, Fifo, NoTempFolder };
    const struct {
        const char* what;
        Obstacle obstacle;
    } cases[] = {
        {"a link to another file", Obstacle::Link},
        {"a link to nowhere", Obstacle::DanglingLink},
        {"a folder of that name", Obstacle::Folder},
        {"a FIFO of that name", Obstacle::Fifo},
        {"no temporary folder", Obstacle::NoTempFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh sandbox; only the no-temporary-folder case skips
        // prepareTempReportFolder.
        Sandbox sandbox;
        if (c.obstacle != Obstacle::NoTempFolder)
            prepareTempReportFolder();
        ScopedRecordingMessages rec;
        ReportNames names;
        WindowReportFile file(names);
        const QString target = sandbox.root() + "/target";
        // The path is encoded before the file is removed, because mkfifo needs it as bytes.
        const QByteArray path = QFile::encodeName(file.path());
        // The obstacle takes the place of the empty file that naming made.
        QFile::remove(file.path());
        switch (c.obstacle) {
        case Obstacle::Link:
            sandbox.write("target", "keep");
            ASSERT_TRUE(QFile::link(target, file.path()));
            break;
        case Obstacle::DanglingLink:
            ASSERT_TRUE(QFile::link(target, file.path()));
            break;
        case Obstacle::Folder:
            ASSERT_TRUE(QDir().mkdir(file.path()));
            break;
        case Obstacle::Fifo:
            ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
            break;
        case Obstacle::NoTempFolder:
            break;
        }

        // Two failing writes still give a single box and a single beep.
        EXPECT_FALSE(file.write("page"));
        EXPECT_FALSE(file.write("page"));
        ASSERT_EQ(rec.boxes.size(), 1u);
        EXPECT_EQ(rec.boxes[0].icon, Icon::Stop);
        EXPECT_EQ(rec.boxes[0].caption, "錯誤訊息視窗");
        EXPECT_TRUE(rec.boxes[0].text.contains(file.path()));
        EXPECT_EQ(rec.beeps, std::vector<Beep>{Beep::Stop});
        EXPECT_TRUE(file.errorShown());
        // The write did not go through the link: the target keeps its content, and a dangling
        // link's target is not created.
        if (c.obstacle == Obstacle::Link) {
            EXPECT_EQ(contentOf(target), "keep");
        }
        if (c.obstacle == Obstacle::DanglingLink) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
}

TEST(ReportFile, EachWindowReportsItsOwnFailureInTheEditionsWords) {
    const struct {
        Edition edition;
        const char* caption;
        const char* words;
    } cases[] = {
        {Edition::Chinese, "錯誤訊息視窗", "報表檔無法寫入"},
        {Edition::English, "ERROR", "The report file cannot be written"},
    };
    for (const auto& c : cases) {
        Sandbox sandbox; // no temporary folder: every write fails
        const ScopedEdition edition(c.edition);
        ScopedRecordingMessages rec;
        ReportNames names;
        // Two windows share one ReportNames, yet each reports its own failure once: three writes
        // give two boxes, the second naming the other window's path.
        WindowReportFile one(names);
        WindowReportFile other(names);
        EXPECT_FALSE(one.write("page"));
        EXPECT_FALSE(other.write("page"));
        EXPECT_FALSE(one.write("page"));
        ASSERT_EQ(rec.boxes.size(), 2u);
        EXPECT_EQ(rec.boxes[1].caption, c.caption);
        EXPECT_TRUE(rec.boxes[1].text.startsWith(c.words));
        EXPECT_TRUE(rec.boxes[1].text.contains(other.path()));
    }
}
