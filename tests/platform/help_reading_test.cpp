// The help reader's answer is trusted for nothing: a reader that fails, crashes, floods, stalls or
// answers out of form gives what a missing file gives.
#include "platform/HelpReading.h"

#include "support/Patience.h"
#include "support/Sandbox.h"

#include <QFile>
#include <QMap>
#include <QThread>
#include <qtestsupport_core.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Byte strings with their zeros.
template <size_t n> QByteArray raw(const char (&text)[n]) {
    return QByteArray(text, n - 1);
}

// A reader of our own making: a shell script given the help file as its argument.
QString fakeReader(const Sandbox& sandbox, const QByteArray& script) {
    const QString path = sandbox.root() + "/reader";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script + "\n") < 0)
        return QString();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// The "help file" here holds the answer that a reader which only copies its file hands back.
TEST(HelpReading, FindsTheObjectsOfAWellFormedAnswerWhateverTheCaseOfTheirNames) {
    Sandbox sandbox;
    const QString copier = fakeReader(sandbox, "exec cat \"$1\"");
    sandbox.write("help.chm", raw("\x06\0\0\0/A.htm\x02\0\0\0\0\0\0\0hi"
                                  "\x06\0\0\0/a.HTM\x01\0\0\0\0\0\0\0x"
                                  "\x06\0\0\0/empty\0\0\0\0\0\0\0\0"
                                  "\0\0\0\0"));
    const auto objects = readHelpObjects(sandbox.root() + "/help.chm", copier);
    ASSERT_TRUE(objects);
    EXPECT_EQ(objects->find("/a.htm"), QByteArray("hi")) << "the first of one name counts";
    EXPECT_EQ(objects->find("/EMPTY"), QByteArray(""));
    EXPECT_TRUE(objects->contains("/Empty"));
    EXPECT_FALSE(objects->find("/b.htm"));
    EXPECT_FALSE(objects->contains("/a"));
}

TEST(HelpReading, AnAnswerOutOfFormIsNoAnswer) {
    const struct {
        const char* what;
        QByteArray answer;
    } cases[] = {
        {"nothing", ""},
        {"no end", raw("\x02\0\0\0/a\x01\0\0\0\0\0\0\0x")},
        {"an end cut short", raw("\x02\0\0\0/a\x01\0\0\0\0\0\0\0x\0\0")},
        {"bytes after the end", raw("\0\0\0\0\0")},
        {"a path past the end", raw("\x09\0\0\0/a\0\0\0\0")},
        {"a length cut short", raw("\x02\0\0\0/a\x01\0\0\0")},
        {"an object past the end", raw("\x02\0\0\0/a\x05\0\0\0\0\0\0\0x\0\0\0\0")},
        {"an object of 2^64-1 bytes", raw("\x02\0\0\0/a\xff\xff\xff\xff\xff\xff\xff\xffx\0\0\0\0")},
        {"a path longer than any in a help file",
         QByteArray(raw("\x01\x02\0\0")) + QByteArray(513, 'a') + raw("\0\0\0\0\0\0\0\0\0\0\0\0")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(HelpObjects::fromAnswer(c.answer)) << c.what;
}

// Real help files hold some thousands of objects; the answer holds at most 65,536 names, however
// small their objects.
TEST(HelpReading, AnAnswerOfMoreObjectsThanAnyHelpFileHoldsIsNoAnswer) {
    const auto emptyObjects = [](int count) {
        QByteArray answer;
        for (int i = 0; i < count; ++i)
            answer += raw("\x06\0\0\0") + QByteArray::number(i + 100000).replace(0, 1, "/") +
                      raw("\0\0\0\0\0\0\0\0");
        return answer + raw("\0\0\0\0");
    };
    EXPECT_TRUE(HelpObjects::fromAnswer(emptyObjects(65536)));
    EXPECT_FALSE(HelpObjects::fromAnswer(emptyObjects(65537)));
    QByteArray sameName = emptyObjects(1).chopped(4).repeated(70000) + raw("\0\0\0\0");
    EXPECT_TRUE(HelpObjects::fromAnswer(sameName)) << "a name given again is no other object";
}

// The time limit makes the one stalled reader cost four seconds. A stall or a reader that cannot
// start may go the next time; the rest read the same again. A flood passes the answer's limit or,
// on a busy machine, the time limit first.
TEST(HelpReading, AReaderThatFailsCrashesFloodsOrStallsGivesNothing) {
    Sandbox sandbox;
    sandbox.write("help.chm", raw("\0\0\0\0"));
    const QString help = sandbox.root() + "/help.chm";
    const struct {
        const char* what;
        QByteArray script;                      // none: no reader at all
        std::optional<HelpReadFailure> failure; // none: either
    } cases[] = {
        {"a failure after a sound answer", "cat \"$1\"; exit 1", HelpReadFailure::Refused},
        {"a crash after a sound answer", "cat \"$1\"; kill -SEGV $$", HelpReadFailure::Refused},
        {"an endless answer", "exec yes", std::nullopt},
        {"a stall", "cat \"$1\"; exec sleep 60", HelpReadFailure::OutOfTime},
        {"no reader", "", HelpReadFailure::OutOfTime},
    };
    for (const auto& c : cases) {
        const QString reader =
            c.script.isEmpty() ? sandbox.root() + "/no reader" : fakeReader(sandbox, c.script);
        // Set to what the case does not expect, so that a failure left unset shows.
        HelpReadFailure failure = c.failure == HelpReadFailure::Refused ? HelpReadFailure::OutOfTime
                                                                        : HelpReadFailure::Refused;
        EXPECT_FALSE(readHelpObjects(help, reader, &failure)) << c.what;
        if (c.failure) {
            EXPECT_EQ(failure, *c.failure) << c.what;
        }
    }
    EXPECT_TRUE(readHelpObjects(help, fakeReader(sandbox, "exec cat \"$1\"")));
}

// As when the program ends during a reading: well before the reader's own four seconds.
TEST(HelpReading, AReadingWhoseThreadIsAskedToStopEndsAtOnce) {
    Sandbox sandbox;
    sandbox.write("help.chm", raw("\0\0\0\0"));
    const QString reader = fakeReader(sandbox, "exec sleep 60");
    std::optional<HelpObjects> objects;
    HelpReadFailure failure = HelpReadFailure::Refused;
    QThread* thread = QThread::create(
        [&] { objects = readHelpObjects(sandbox.root() + "/help.chm", reader, &failure); });
    thread->start();
    QTest::qWait(100);
    thread->requestInterruption();
    EXPECT_TRUE(thread->wait(3000));
    thread->wait();
    delete thread;
    EXPECT_FALSE(objects);
    EXPECT_EQ(failure, HelpReadFailure::OutOfTime);
}

// Engine sockets and shared memory in the reader would keep the engine's processes alive after
// the program.
TEST(HelpReading, TheReaderGetsNothingButItsStandardStreams) {
    Sandbox sandbox;
    sandbox.write("help.chm", raw("\0\0\0\0"));
    sandbox.write("open.txt");
    const int file = ::open(QFile::encodeName(sandbox.root() + "/open.txt"), O_RDONLY);
    int sockets[2] = {-1, -1};
    ASSERT_GE(file, 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const QString reader = fakeReader(sandbox, "ls -l /proc/$$/fd > \"$1.fds\"; exec cat \"$1\"");
    EXPECT_TRUE(readHelpObjects(sandbox.root() + "/help.chm", reader));
    QFile listing(sandbox.root() + "/help.chm.fds");
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
    // By descriptor, what each is; the shell keeps copies of its own, of its streams and script.
    QMap<int, QString> descriptors;
    for (const QString& line : QString::fromLocal8Bit(listing.readAll()).split('\n')) {
        const qsizetype arrow = line.indexOf(" -> ");
        if (arrow > 0)
            descriptors.insert(line.left(arrow).section(' ', -1).toInt(), line.mid(arrow + 4));
    }
    EXPECT_EQ(descriptors.value(0), "/dev/null");
    EXPECT_EQ(descriptors.value(2), "/dev/null");
    for (const QString& target : descriptors)
        EXPECT_TRUE(!target.endsWith("/open.txt") && !target.startsWith("socket:"))
            << target.toStdString();
    ::close(file);
    ::close(sockets[0]);
    ::close(sockets[1]);
}

// The time limit makes the stalled reader cost four seconds.
TEST(HelpReading, NothingTheReaderStartsOutlivesTheReading) {
    Sandbox sandbox;
    sandbox.write("help.chm", raw("\0\0\0\0"));
    const QString help = sandbox.root() + "/help.chm";
    const QString pidFile = help + ".child";
    const struct {
        const char* what;
        QByteArray end;
        bool answers;
    } cases[] = {
        {"a reader that answers", "cat \"$1\"", true},
        {"a reader that fails", "exit 1", false},
        {"a reader that stalls", "exec sleep 60", false},
    };
    for (const auto& c : cases) {
        QFile::remove(pidFile);
        const QString reader = fakeReader(
            sandbox, "sleep 60 < /dev/null > /dev/null 2>&1 & echo $! > \"$1.child\"; " + c.end);
        EXPECT_EQ(bool(readHelpObjects(help, reader)), c.answers) << c.what;
        QFile file(pidFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.what;
        const QByteArray child = file.readAll().trimmed();
        ASSERT_FALSE(child.isEmpty()) << c.what;
        // Gone, or dead and waiting for init to reap it.
        const auto ended = [&] {
            QFile status("/proc/" + child + "/stat");
            if (!status.open(QIODevice::ReadOnly))
                return true;
            const QByteArray stat = status.readAll();
            return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
        };
        EXPECT_TRUE(QTest::qWaitFor(ended, kPatienceMs)) << c.what;
    }
}
