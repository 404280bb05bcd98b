// The analysis windows' reports in the real engine, run as the programs run it: one renderer
// process serves every report, a window whose renderer died shows its report again, within a
// budget of reloads when the renderers die over and over, and on a display without direct
// rendering nothing loads the software OpenGL rasterizer.
#include "app/ui/Main.h"
#include "app/ui/WebForm.h"
#include "compare/ui/CompareForm.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/Edit.h"
#include "platform/RendererProbe.h"
#include "support/FrameEnvironment.h"
#include "support/PageScript.h"
#include "support/Patience.h"
#include "support/Renderers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iterator>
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
        ASSERT_TRUE(allShown());
    }

    // Each pane watched has finished a load of its page since the spies were last cleared.
    bool allShown() {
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

    static QString text(platform::Browser* pane) {
        return evaluate(pane->view()->page(), "document.body.innerText").toString();
    }

    QMdiSubWindow* subOf(QWidget* window) {
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }

    // A window of the frame activated as the analyst clicks it.
    std::function<void()> inFrame(QWidget* window) {
        return [this, window] {
            frame_.activateWindow();
            frame_.mdiArea()->setActiveSubWindow(subOf(window));
        };
    }

    struct Pane {
        const char* name;
        platform::Browser* browser;
        std::function<void()> activate;
    };

    // Counts the loads that each pane starts from now on.
    class LoadCounts {
    public:
        explicit LoadCounts(const std::vector<Pane>& panes) {
            for (const Pane& pane : panes)
                spies_.push_back(std::make_unique<QSignalSpy>(pane.browser->view()->page(),
                                                              &QWebEnginePage::loadStarted));
        }
        std::vector<qsizetype> get() const {
            std::vector<qsizetype> counts;
            for (const auto& spy : spies_)
                counts.push_back(spy->count());
            return counts;
        }

    private:
        std::vector<std::unique_ptr<QSignalSpy>> spies_;
    };

    // The renderers killed every tenth of a second while the windows are activated and their
    // panes shown anew, each in turn, until every pane started five loads, then two seconds more,
    // in which every activation finds the reloads spent. The frame is left active, and the deaths
    // go on until any probe of the renderers that the last activations asked for has died.
    void spendReloads(const std::vector<Pane>& panes, const LoadCounts& loads) {
        size_t step = 0;
        const auto stir = [&] {
            const Pane& pane = panes[step++ % panes.size()];
            pane.activate();
            pane.browser->hide();
            pane.browser->show();
            QTest::qWait(100);
        };
        const auto spent = [&] {
            const std::vector<qsizetype> counts = loads.get();
            return std::all_of(counts.begin(), counts.end(), [](qsizetype n) { return n >= 5; });
        };
        const renderers::Storm storm;
        QElapsedTimer run;
        run.start();
        while (!spent() && run.elapsed() < kPatienceMs)
            stir();
        ASSERT_TRUE(spent());
        for (int i = 0; i < 20; ++i)
            stir();
        frame_.activateWindow();
        QTest::qWait(1500);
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
        ASSERT_TRUE(allShown());
        EXPECT_NE(pageOf(onRamp_)->renderProcessPid(), renderer);
        EXPECT_TRUE(text(onRamp_->CppWeb).contains("進口匝道和匝道匯流區運轉分析"));
        EXPECT_TRUE(text(offRamp_->CppWeb).contains("分流區上游之流率資料"));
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
    ASSERT_TRUE(allShown());
    EXPECT_TRUE(text(onRamp_->CppWeb).contains("進口匝道和匝道匯流區運轉分析"));
    EXPECT_TRUE(text(offRamp_->CppWeb).contains("分流區上游之流率資料"));
}

// The renderers killed every tenth of a second for longer than the schedule of reloads, while the
// windows, the comparison window among them, are activated and their panes shown over and over:
// each pane loads its page five times in all. Once the kills stop, activating a window brings every
// pane back with one load.
TEST_F(SharedRendererTest, ARunOfDeathsCostsAPaneFiveReloadsAndAnActivationAfterItBringsItBack) {
    TCompareForm compare(frame_, &frame_);
    spies_.push_back(
        std::make_unique<QSignalSpy>(compare.CppWeb, &platform::Browser::loadFinished));
    compare.show();
    compare.CppWeb->navigate(onRamp_->report_path);
    ASSERT_TRUE(allShown());

    const std::vector<Pane> panes = {
        {"on-ramp", onRamp_->CppWeb, inFrame(onRamp_)},
        {"off-ramp", offRamp_->CppWeb, inFrame(offRamp_)},
        {"comparison", compare.CppWeb, [&] { compare.activateWindow(); }},
    };
    const LoadCounts loads(panes);
    spendReloads(panes, loads);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(loads.get(), std::vector<qsizetype>(panes.size(), 5));

    for (const auto& spy : spies_)
        spy->clear();
    // A dialog's activation reaches its pane only through the pane's own watch on its window.
    compare.activateWindow();
    ASSERT_TRUE(allShown());
    EXPECT_EQ(loads.get(), std::vector<qsizetype>(panes.size(), 6));
    EXPECT_TRUE(text(onRamp_->CppWeb).contains("進口匝道和匝道匯流區運轉分析"));
    EXPECT_TRUE(text(offRamp_->CppWeb).contains("分流區上游之流率資料"));
    EXPECT_TRUE(text(compare.CppWeb).contains("進口匝道和匝道匯流區運轉分析"));
}

// The same for the file-browser window: activating it alone brings its pane and every report pane
// back.
TEST_F(SharedRendererTest, ActivatingTheFileBrowserAfterARunOfDeathsBringsEveryPaneBack) {
    frame_.ViewBrowserClick();
    TWebshow* browser = frame_.activeBrowserWindow();
    ASSERT_NE(browser, nullptr);
    spies_.push_back(
        std::make_unique<QSignalSpy>(browser->CWebbrow, &platform::Browser::loadFinished));
    ASSERT_TRUE(allShown());
    // Side by side: activating a maximised window shows it anew, and showing asks by itself.
    frame_.mdiArea()->tileSubWindows();
    const std::vector<Pane> panes = {
        {"on-ramp", onRamp_->CppWeb, inFrame(onRamp_)},
        {"file browser", browser->CWebbrow, inFrame(browser)},
        {"off-ramp", offRamp_->CppWeb, inFrame(offRamp_)},
    };
    const LoadCounts loads(panes);
    spendReloads(panes, loads);
    ASSERT_FALSE(HasFatalFailure());

    for (const auto& spy : spies_)
        spy->clear();
    // Activated from no active window, as it is when the analyst comes back to it.
    frame_.mdiArea()->setActiveSubWindow(nullptr);
    inFrame(browser)();
    ASSERT_TRUE(allShown());
    EXPECT_EQ(loads.get(), std::vector<qsizetype>(panes.size(), 6));
}

// The renderer dies and the analyst turns to the other window at once: the panes' reloads leave
// that window active and the keyboard where the analyst put it, whether the window left had its
// pane or a field focused.
TEST_F(SharedRendererTest, ReloadsAfterADeathLeaveTheActiveWindowAndTheFocusWhereTheyWere) {
    frame_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame_, kPatienceMs));
    QMdiArea* area = frame_.mdiArea();
    const struct {
        const char* name;
        AnalysisWindow* left;
        QWidget* leftFocus;
        AnalysisWindow* turnedTo;
        QWidget* typedInto;
    } cases[] = {
        {"pane focused, to the on-ramp window", offRamp_, offRamp_->CppWeb->view(), onRamp_,
         onRamp_->edt_anaman},
        {"pane focused, to the off-ramp window", onRamp_, onRamp_->CppWeb->view(), offRamp_,
         offRamp_->edt_anaman},
        {"field focused, to the on-ramp window", offRamp_, offRamp_->edt_anaman, onRamp_,
         onRamp_->edt_anaman},
        {"field focused, to the on-ramp window's pane", offRamp_, offRamp_->edt_anaman, onRamp_,
         onRamp_->CppWeb->view()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area->setActiveSubWindow(subOf(c.left));
        c.leftFocus->setFocus();
        const qint64 renderer = pageOf(c.left)->renderProcessPid();
        ASSERT_GT(renderer, 0);
        for (const auto& spy : spies_)
            spy->clear();
        ASSERT_EQ(::kill(static_cast<pid_t>(renderer), SIGKILL), 0);
        area->setActiveSubWindow(subOf(c.turnedTo));
        c.typedInto->setFocus();
        ASSERT_TRUE(allShown());
        // Whatever the engine does once a page is back comes within the next turns of the loop.
        QTest::qWait(500);
        EXPECT_EQ(area->activeSubWindow(), subOf(c.turnedTo));
        // A view hands its focus to the widget that draws its page.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == c.typedInto || c.typedInto->isAncestorOf(focus)) << focus;
    }
    // A click into a page that came back still activates its window.
    QWidget* page = offRamp_->CppWeb->view()->focusProxy();
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() == subOf(offRamp_); }));
}

// The probe's page stays when the program is killed: it goes among the reports, which the next
// start clears.
// Also when the folder was emptied since, as the other edition's start empties it.
TEST_F(SharedRendererTest, TheRendererProbeWritesItsPageInTheReportFolder) {
    platform::RendererProbe& probe = platform::RendererProbe::instance();
    QSignalSpy lived(&probe, &platform::RendererProbe::livesAgain);
    const QDir folder(env_.sandbox.tempReportFolder());
    for (int emptied = 0; emptied < 2; ++emptied) {
        SCOPED_TRACE(emptied);
        probe.ask();
        ASSERT_TRUE(lived.wait(kPatienceMs));
        const QStringList pages = folder.entryList({"renderer-probe-*.html"}, QDir::Files);
        ASSERT_EQ(pages.size(), 1);
        QFile::remove(folder.filePath(pages.front()));
    }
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
