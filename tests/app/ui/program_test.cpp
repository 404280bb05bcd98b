// The real programs, started as a user starts them (without a screen).
#include "support/Patience.h"
#include "support/Sandbox.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment environmentOf(const Sandbox& sandbox) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", sandbox.root());
    env.insert("XDG_CACHE_HOME", sandbox.cache());
    env.insert("XDG_DATA_HOME", sandbox.dataHome());
    env.insert("XDG_RUNTIME_DIR", sandbox.runtime());
    return env;
}

} // namespace

// The English edition makes no display offer, so it starts without a question.
TEST(Program, ASecondCopyOfAnEditionEndsAtOnceAndLeavesTheFirstsReports) {
    Sandbox sandbox;
    QProcess first;
    first.setProcessEnvironment(environmentOf(sandbox));
    first.setWorkingDirectory(sandbox.work());
    first.start(TESSARO_BIN_DIR "/entessaro", {});
    ASSERT_TRUE(first.waitForStarted(kPatienceMs));
    // The first copy makes the missing report folder after it took its guard; from then on it
    // deletes nothing there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(sandbox.tempReportFolder()).isDir(); },
                                kPatienceMs));
    sandbox.write("cache/DUVAK Temp/F_temp/759.htm", "first copy's page");

    QProcess second;
    second.setProcessEnvironment(environmentOf(sandbox));
    second.setWorkingDirectory(sandbox.work());
    second.start(TESSARO_BIN_DIR "/entessaro", {});
    ASSERT_TRUE(second.waitForFinished(kPatienceMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(sandbox.tempReportFolder() + "/759.htm"));
    first.kill();
    first.waitForFinished();
}

// An exception that escapes an event handler reaches the exception dialog through the program's
// application object, and the event loop goes on (a program of its own, as one process holds one
// application object).
TEST(Program, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    probe.setProcessEnvironment(env);
    probe.start(TESSARO_BIN_DIR "/exception_probe", {});
    ASSERT_TRUE(probe.waitForFinished(kPatienceMs));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(),
              "loop went on\nbox: 'x' is not a valid integer value. | ZEB-Tessaro");
}
