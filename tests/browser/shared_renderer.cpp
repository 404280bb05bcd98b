// The analysis windows' reports in the real engine, run as the programs run it: one renderer
// process serves every report, a window whose renderer died shows its report again, and on a
// display without direct rendering nothing loads the software OpenGL rasterizer.
#include "app/ui/Main.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "support/FrameEnvironment.h"
#include "support/PageScript.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

class SharedRendererTest : public testing::Test {
protected:
    void SetUp() override {
        for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
            QFile::copy(QString(TESSARO_DATA_DIR "/") + name, env_.sandbox.work() + "/" + name);
        frame_.show();
        for (AnalysisWindow* window :
             {static_cast<AnalysisWindow*>(onRamp_), static_cast<AnalysisWindow*>(offRamp_)}) {
            spies_.push_back(
                std::make_unique<QSignalSpy>(window->CppWeb, &platform::Browser::loadFinished));
            frame_.addAnalysisWindow(window);
        }
        ASSERT_TRUE(bothShown());
    }

    // Each window has finished a load of its report since the spies were last cleared.
    bool bothShown() {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(spies_.begin(), spies_.end(), [](const auto& spy) {
                    return std::any_of(spy->begin(), spy->end(), [](const QList<QVariant>& args) {
                        return args.at(0).toBool();
                    });
                });
            },
            kPatienceMs);
    }

    static QWebEnginePage* pageOf(AnalysisWindow* window) { return window->CppWeb->view()->page(); }

    static QString text(AnalysisWindow* window) {
        return evaluate(pageOf(window), "document.body.innerText").toString();
    }

    FrameEnvironment env_;
    TMainForm frame_;
    TChiForm* onRamp_ = new TChiForm;
    TChiForm1* offRamp_ = new TChiForm1;
    std::vector<std::unique_ptr<QSignalSpy>> spies_;
};

TEST_F(SharedRendererTest, OneRendererServesBothReportsAndEachComesBackAfterItIsKilled) {
    // Twice: the second death comes after the first revival has shown the reports.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        const qint64 renderer = pageOf(onRamp_)->renderProcessPid();
        ASSERT_GT(renderer, 0);
        EXPECT_EQ(pageOf(offRamp_)->renderProcessPid(), renderer);
        for (const auto& spy : spies_)
            spy->clear();
        ASSERT_EQ(::kill(static_cast<pid_t>(renderer), SIGKILL), 0);
        ASSERT_TRUE(bothShown());
        EXPECT_NE(pageOf(onRamp_)->renderProcessPid(), renderer);
        EXPECT_TRUE(text(onRamp_).contains("進口匝道和匝道匯流區運轉分析"));
        EXPECT_TRUE(text(offRamp_).contains("分流區上游之流率資料"));
    }
}

// A renderer killed as it comes back, before it showed the reports again, does not leave them
// blank.
TEST_F(SharedRendererTest, ReportsComeBackAfterTheRendererDiesAgainAsItComesBack) {
    const qint64 first = pageOf(onRamp_)->renderProcessPid();
    ASSERT_GT(first, 0);
    ASSERT_EQ(::kill(static_cast<pid_t>(first), SIGKILL), 0);
    qint64 second = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            second = pageOf(onRamp_)->renderProcessPid();
            return second > 0 && second != first;
        },
        kPatienceMs));
    ASSERT_EQ(::kill(static_cast<pid_t>(second), SIGKILL), 0);
    for (const auto& spy : spies_)
        spy->clear();
    ASSERT_TRUE(bothShown());
    EXPECT_TRUE(text(onRamp_).contains("進口匝道和匝道匯流區運轉分析"));
    EXPECT_TRUE(text(offRamp_).contains("分流區上游之流率資料"));
}

// Xvfb, where the browser tests run, offers no direct rendering.
TEST_F(SharedRendererTest, ReportsAreDrawnWithoutTheSoftwareRasterizer) {
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("_dri.so"));
    EXPECT_FALSE(mapped.contains("libLLVM"));
}

} // namespace
