// The help reader's answer is trusted for nothing: a reader that fails, crashes, floods, stalls or
// answers out of form gives what a missing file gives.
#include "platform/HelpReading.h"

#include "support/Sandbox.h"

#include <QFile>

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

// The time limit makes the one stalled reader cost three seconds.
TEST(HelpReading, AReaderThatFailsCrashesFloodsOrStallsGivesNothing) {
    Sandbox sandbox;
    sandbox.write("help.chm", raw("\0\0\0\0"));
    const QString help = sandbox.root() + "/help.chm";
    const struct {
        const char* what;
        QByteArray script;
    } cases[] = {
        {"a failure after a sound answer", "cat \"$1\"; exit 1"},
        {"a crash after a sound answer", "cat \"$1\"; kill -SEGV $$"},
        {"an endless answer", "exec yes"},
        {"a stall", "cat \"$1\"; exec sleep 60"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(readHelpObjects(help, fakeReader(sandbox, c.script))) << c.what;
    EXPECT_FALSE(readHelpObjects(help, sandbox.root() + "/no reader"));
    EXPECT_TRUE(readHelpObjects(help, fakeReader(sandbox, "exec cat \"$1\"")));
}
