/*
 * Tests SingleInstance across real processes. Each Probe starts the single_instance_probe helper
 * with a folder name and a title and reads the lines it prints: "first" when it claims, "second"
 * when a copy with that title already runs, and "activated" when a later copy reached it. Sandbox
 * gives each test its own folders through the environment the probes inherit. The tests cover
 * per-title guarding, a start after a killed copy, refusal of a folder others could alter, and the
 * choice and mode of the private folder.
 */
#include "platform/SingleInstance.h"

#include "support/Patience.h"
#include "support/Sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace platform;

namespace {

// The folder name the programs give; the guard itself names none.
const QString kFolderName = "tessaro";
const QString kChineseTitle = QString::fromUtf8("ZEB研究院-Tessaro");
const QString kEnglishTitle = "ZEB-Tessaro";

// A copy of the program reduced to its guard, running as a process of its own.
class Probe {
public:
    explicit Probe(const QString& title) {
        // TESSARO_BIN_DIR is a string literal, joined to the helper's name at compile time.
        process_.start(TESSARO_BIN_DIR "/single_instance_probe", {kFolderName, title});
    }
    // Killing and waiting keeps a probe from outliving its test and holding the lock into the next
    // one.
    ~Probe() {
        process_.kill();
        process_.waitForFinished();
    }
    // Waits at most kPatienceMs in all. It returns an empty line if none comes in time, so a hung
    // probe fails the comparison instead of blocking.
    QByteArray nextLine() {
        const QDeadlineTimer deadline(kPatienceMs);
        while (!process_.canReadLine() && !deadline.hasExpired())
            process_.waitForReadyRead(int(deadline.remainingTime()));
        return process_.readLine().trimmed();
    }
    int exitCode() {
        process_.waitForFinished(kPatienceMs);
        // -1 marks a probe still running after the wait, apart from any real exit code.
        return process_.state() == QProcess::NotRunning ? process_.exitCode() : -1;
    }
    void crash() {
        process_.kill(); // SIGKILL: no destructor runs, the files stay behind
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

int modeOf(const QString& path) {
    struct stat st;
    // lstat does not follow links, so a link reports its own mode. The mask keeps the permission,
    // setuid, setgid and sticky bits. -1 means the path is missing.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QStringList entries(const QString& folder) {
    // Hidden and System bring in dot files and sockets, so the lock file and the socket are both
    // counted.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                  QDir::NoDotAndDotDot);
}

TEST(SingleInstance, SecondCopyOfATitleBringsTheFirstToTheFront) {
    Sandbox sandbox; // the probes inherit its variables and so share one private folder
    Probe first(kChineseTitle);
    ASSERT_EQ(first.nextLine(), "first");
    Probe second(kChineseTitle);
    EXPECT_EQ(second.nextLine(), "second");
    // After being activated, the first copy exits on its own with code 0.
    EXPECT_EQ(first.nextLine(), "activated");
    EXPECT_EQ(first.exitCode(), 0);
}

TEST(SingleInstance, EachEditionRunsOneCopyOfItsOwn) {
    Sandbox sandbox;
    Probe chinese(kChineseTitle);
    ASSERT_EQ(chinese.nextLine(), "first");
    // Different titles do not block each other, even in one shared folder.
    Probe english(kEnglishTitle);
    EXPECT_EQ(english.nextLine(), "first");
}

TEST(SingleInstance, KilledCopyBlocksNoLaterStart) {
    Sandbox sandbox;
    Probe crashed(kChineseTitle);
    ASSERT_EQ(crashed.nextLine(), "first");
    crashed.crash();
    // Two stale entries stay after SIGKILL, so the next start has to cope with them.
    ASSERT_EQ(entries(singleInstanceFolder(kFolderName)).size(), 2)
        << "lock file and socket left behind";

    Probe next(kChineseTitle);
    ASSERT_EQ(next.nextLine(), "first");
    // A guard in this process, with the same title, loses to the live probe and activates it.
    SingleInstance here(kFolderName, kChineseTitle);
    EXPECT_FALSE(here.claim());
    EXPECT_EQ(next.nextLine(), "activated");
}

TEST(SingleInstance, FolderOthersCouldTamperWithDisablesTheGuard) {
    const struct {
        const char* what;
        void (*arrange)(const QString& folder, const QString& elsewhere);
    } cases[] = {
        {"group-writable",
         [](const QString& folder, const QString&) {
             QDir().mkdir(folder);
             ::chmod(QFile::encodeName(folder).constData(), 0770);
         }},
        {"a link to a private folder",
         [](const QString& folder, const QString& elsewhere) {
             QDir().mkdir(elsewhere);
             ::chmod(QFile::encodeName(elsewhere).constData(), 0700);
             // The target is a proper 0700 folder, so the guard must reject the link itself, not
             // what it points to.
             QFile::link(elsewhere, folder);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sandbox sandbox;
        const QString folder = sandbox.runtime() + "/tessaro";
        const QString elsewhere = sandbox.root() + "/elsewhere";
        c.arrange(folder, elsewhere);

        SingleInstance one(kFolderName, kChineseTitle), other(kFolderName, kChineseTitle);
        EXPECT_TRUE(one.claim());
        // Both claims succeeding in one process shows the guard stood aside instead of blocking.
        // The empty folders show it created nothing.
        EXPECT_TRUE(other.claim());
        EXPECT_TRUE(entries(folder).isEmpty());
        EXPECT_TRUE(entries(elsewhere).isEmpty());
    }
}

TEST(SingleInstance, PrivateFolderFallsBackToTheCacheWithoutAUsableRuntimeFolder) {
    Sandbox sandbox;
    const QString fallback = sandbox.cache() + "/tessaro-run";
    const struct {
        std::optional<QByteArray> runtime;
        QString expected;
    } cases[] = {
        {QFile::encodeName(sandbox.runtime()), sandbox.runtime() + "/tessaro"},
        {std::nullopt, fallback},
        {"", fallback},
        {"relative", fallback},
        {QFile::encodeName(sandbox.root() + "/missing"), fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runtime.value_or("(unset)").constData());
        if (c.runtime)
            qputenv("XDG_RUNTIME_DIR", *c.runtime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(singleInstanceFolder(kFolderName), c.expected);
        // Whichever folder is chosen is created with mode 0700.
        EXPECT_EQ(modeOf(c.expected), 0700);
    }
}

TEST(SingleInstance, PrivateFolderIsNamedByTheCaller) {
    Sandbox sandbox;
    const QString folder = sandbox.runtime() + "/other";
    // The folder is named by the first argument, so "other" lands beside, not inside, the default
    // tessaro folder.
    SingleInstance guard("other", kChineseTitle);
    EXPECT_TRUE(guard.claim());
    EXPECT_EQ(singleInstanceFolder("other"), folder);
    EXPECT_EQ(entries(folder).size(), 2) << "lock file and socket";
    EXPECT_FALSE(QFileInfo::exists(sandbox.runtime() + "/tessaro"));
}

} // namespace
