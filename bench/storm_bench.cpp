// A storm of renderer deaths over the Chinese edition as an analyst has it open: five analysis
// windows of both kinds, tiled, and the comparison window with two cases compared. Every renderer
// process of the program is killed every 100 ms for 16 s while the windows are activated in turn;
// then the comparison window is closed and each analysis window activated, and the panes have 15 s
// to come back. Each analysis window activated must stay the active one, with the focus, until the
// next activation, with the focus while the frame is the active window. Prints per pane its page's
// loads in the storm and after it and whether it shows its page at the end, and whether the program
// lived through the run. Each run is a process of its own. Run under a display: xvfb-run -a
// build/bin/tessaro_storm_bench [runs, 8 unless given].
#include "ProcessTree.h"
#include "WindowBench.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/Entry.h"
#include "app/ui/Main.h"
#include "app/ui/StartupWindows.h"
#include "compare/ui/CompareForm.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Application.h"
#include "platform/Browser.h"
#include "platform/Edit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWindows = 5;
constexpr int kTickMs = 100;
constexpr int kStormMs = 16000;
// Between the activations after the storm: the activated window is checked still active at the
// end of each.
constexpr int kActivationGapMs = 2500;
// From the storm's end to the check: longer than the longest wait between two timed reloads.
constexpr int kAfterMs = 15000;
constexpr int kRunTimeoutMs = 300000;

// Runs the event loop for a while: a wait that slept between polls would slow the engine, whose
// browser side runs on this thread.
void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the pane finished a load of its page; false after a minute.
bool waitForPage(platform::Browser& browser) {
    QEventLoop loop;
    bool shown = false;
    const QMetaObject::Connection loaded =
        QObject::connect(&browser, &platform::Browser::loadFinished, &loop, [&](bool ok) {
            shown = ok;
            if (ok)
                loop.quit();
        });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(loaded);
    return shown;
}

// Kills every renderer of the program each tick while it lasts, from a thread of its own, as a
// killer outside the program would: the deaths go on whatever the program's thread is doing.
class Killer {
public:
    Killer()
        : thread_([](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  for (int pid : processTree(getpid()))
                      if (roleOf(pid) == "renderer")
                          ::kill(pid, SIGKILL);
                  std::this_thread::sleep_for(std::chrono::milliseconds(kTickMs));
              }
          }) {}

private:
    std::jthread thread_;
};

// The page shows its text: its renderer answers a script within a few seconds. A page that does
// not answer calls back as it goes, after the wait.
bool showsText(QWebEnginePage* page) {
    if (page->renderProcessPid() <= 0)
        return false;
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    const auto length = std::make_shared<int>(0);
    page->runJavaScript("document.body ? document.body.innerText.length : 0",
                        [waiting, length](const QVariant& value) {
                            *length = value.toInt();
                            if (waiting)
                                waiting->quit();
                        });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return *length > 0;
}

// A pane's loads in the storm and after it, counted two ways: the loads the page reported started,
// and the requests for its page that the engine made. The engine reports no start of a load begun
// while it counts another as under way, so the first count can fall short.
struct Loads {
    int started = 0;
    int requested = 0;
};

class Pane : public QWebEngineUrlRequestInterceptor {
public:
    Pane(std::string name, platform::Browser* browser, const bool& storming)
        : name_(std::move(name)), page_(browser->view()->page()), storming_(storming) {
        page_->setUrlRequestInterceptor(this);
        connect(page_, &QWebEnginePage::loadStarted, this, [this] { ++phase().started; });
    }
    ~Pane() override {
        if (page_)
            page_->setUrlRequestInterceptor(nullptr);
    }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            ++phase().requested;
    }
    // The record the run prints for the driver, a line of tab-separated fields.
    void record(const char* kind, const char* shown = "") const {
        std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%s\n", kind, name_.c_str(), storm_.requested,
                    storm_.started, after_.requested, after_.started, shown);
        std::fflush(stdout);
    }
    bool showsPage() const { return page_ && showsText(page_); }

private:
    Loads& phase() { return storming_ ? storm_ : after_; }

    std::string name_;
    QPointer<QWebEnginePage> page_;
    const bool& storming_;
    Loads storm_;
    Loads after_;
};

// Whether the window activated last is still the active one, with the keyboard focus in it
// unless another top-level window (the comparison window) has it; a record for the driver.
void recordActivation(const char* phase, QMdiArea* area, QMdiSubWindow* activated) {
    QWidget* focus = QApplication::focusWidget();
    const bool kept = area->activeSubWindow() == activated &&
                      (!area->isActiveWindow() || (focus && activated->isAncestorOf(focus)));
    std::printf("activation\t%s\t%d\n", phase, kept ? 1 : 0);
    std::fflush(stdout);
}

// One run in this process; the exit code tells only whether the set-up worked.
int runOnce(int argc, char** argv) {
    BenchEnvironment environment;
    registerOnRampWindow();
    registerOffRampWindow();
    registerCompareWindow();
    prepareProgram(Edition::Chinese);
    platform::Application app(argc, argv);
    setUpProgram();

    TMainForm frame;
    StartupWindows windows(frame);
    frame.showStartDialog = [] {};
    showFrameOnScreen(frame);
    std::vector<AnalysisWindow*> made;
    for (int i = 0; i < kWindows; ++i) {
        const QList<AnalysisWindow*> before = frame.findChildren<AnalysisWindow*>();
        frame.is_opening = 0;
        frame.ana_type = static_cast<unsigned char>(i % 2);
        windows.choice.btn_okClick();
        for (AnalysisWindow* child : frame.findChildren<AnalysisWindow*>())
            if (!before.contains(child))
                made.push_back(child);
        if (made.size() != size_t(i + 1) || !waitForPage(*made.back()->CppWeb)) {
            std::fprintf(stderr, "window %d: report not shown\n", i + 1);
            return 1;
        }
    }
    frame.WindowTiltleHorClick();
    // Two on-ramp cases for the comparison.
    const QString cases[] = {QDir::current().filePath("case1.KEB"),
                             QDir::current().filePath("case2.KEB")};
    if (!made[0]->SaveProjectFile(cases[0]) || !made[2]->SaveProjectFile(cases[1])) {
        std::fprintf(stderr, "the cases could not be saved\n");
        return 1;
    }

    bool storming = true;
    std::vector<std::unique_ptr<Pane>> panes;
    for (int i = 0; i < kWindows; ++i)
        panes.push_back(std::make_unique<Pane>(
            (i % 2 ? "off-ramp " : "on-ramp ") + std::to_string(i + 1), made[i]->CppWeb, storming));
    bool compared = false;
    // The comparison window is modal, as the frame's command shows it: the storm runs within it.
    QTimer::singleShot(0, &frame, [&] {
        TCompareForm& form = *CompareForm;
        platform::Edit* names[] = {form.edt_File1, form.edt_File2};
        for (int c = 0; c < 2; ++c) {
            names[c]->setText(cases[c]);
            form.LoadCaseFile(c + 1, cases[c]);
        }
        form.btn_selectallClick();
        form.btn_compareClick();
        compared = waitForPage(*form.CppWeb);
        if (!compared) {
            form.reject();
            return;
        }
        panes.push_back(std::make_unique<Pane>("comparison", form.CppWeb, storming));
        {
            const Killer killer;
            // Each tick activates the next window: an analysis window or the comparison window.
            // An analysis window activated at the last tick should still be the active one.
            int next = 0;
            QMdiSubWindow* activated = nullptr;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, [&] {
                if (activated)
                    recordActivation("storm", frame.mdiArea(), activated);
                activated = nullptr;
                const int window = next++ % (kWindows + 1);
                if (window == kWindows) {
                    form.activateWindow();
                } else {
                    activated = qobject_cast<QMdiSubWindow*>(made[window]->parentWidget());
                    frame.mdiArea()->setActiveSubWindow(activated);
                }
            });
            tick.start(kTickMs);
            wait(kStormMs);
        }
        storming = false;
        for (const auto& pane : panes)
            pane->record("storm");
        form.reject();
    });
    frame.CompareClick();
    if (!compared) {
        std::fprintf(stderr, "the comparison page not shown\n");
        return 1;
    }

    QElapsedTimer after;
    after.start();
    frame.activateWindow();
    for (AnalysisWindow* window : made) {
        auto* activated = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        frame.mdiArea()->setActiveSubWindow(activated);
        wait(kActivationGapMs);
        recordActivation("after", frame.mdiArea(), activated);
    }
    wait(std::max<int>(0, kAfterMs - int(after.elapsed())));
    for (const auto& pane : panes)
        pane->record("end", pane->showsPage() ? "yes" : "no");
    return 0;
}

// What the driver gathered of a pane from a run's records; -1 where the run printed none.
struct PaneFigures {
    int stormRequested = -1;
    int stormStarted = -1;
    int afterRequested = -1;
    int afterStarted = -1;
    std::string shown = "-";
};

std::string outcomeOf(QProcess& child, bool ended) {
    if (!ended)
        return "did not end in time";
    if (child.exitStatus() == QProcess::CrashExit)
        return "crashed, signal " + std::to_string(child.exitCode());
    if (child.exitCode() != 0)
        return "set-up failed: " + child.readAllStandardError().trimmed().toStdString();
    return "lived through it";
}

// Activations of an analysis window, and how many of them kept the window active with the focus.
struct Activations {
    int made = 0;
    int kept = 0;
};

// The driver: runs the storm in processes of its own and prints their figures.
int drive(const char* self, int runs) {
    int crashes = 0;
    int failed = 0;
    int blank = 0;
    int checked = 0;
    int maxStorm = 0;
    int maxAfter = 0;
    Activations stormActivations;
    Activations afterActivations;
    for (int run = 1; run <= runs; ++run) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {"--once"});
        const bool ended = child.waitForFinished(kRunTimeoutMs);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        std::map<std::string, PaneFigures> figures;
        std::vector<std::string> order;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            if (fields.size() == 3 && fields[0] == "activation") {
                Activations& counted = fields[1] == "storm" ? stormActivations : afterActivations;
                ++counted.made;
                counted.kept += fields[2].toInt();
                continue;
            }
            if (fields.size() != 7)
                continue;
            const std::string name = fields[1].toStdString();
            if (!figures.count(name))
                order.push_back(name);
            PaneFigures& pane = figures[name];
            pane.stormRequested = fields[2].toInt();
            pane.stormStarted = fields[3].toInt();
            if (fields[0] == "end") {
                pane.afterRequested = fields[4].toInt();
                pane.afterStarted = fields[5].toInt();
                pane.shown = fields[6].toStdString();
            }
        }
        const std::string outcome = outcomeOf(child, ended);
        crashes += ended && child.exitStatus() == QProcess::CrashExit;
        failed += !ended || (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0);
        std::printf("run %d: %s\n", run, outcome.c_str());
        std::printf("  %-12s %24s %24s  %s\n", "pane", "storm: loads (started)",
                    "after: loads (started)", "shows its page");
        for (const std::string& name : order) {
            const PaneFigures& pane = figures[name];
            std::printf("  %-12s %15d (%6d) %15d (%6d)  %s\n", name.c_str(), pane.stormRequested,
                        pane.stormStarted, pane.afterRequested, pane.afterStarted,
                        pane.shown.c_str());
            maxStorm = std::max({maxStorm, pane.stormRequested, pane.stormStarted});
            maxAfter = std::max({maxAfter, pane.afterRequested, pane.afterStarted});
            if (pane.shown != "-") {
                ++checked;
                blank += pane.shown != "yes";
            }
        }
        std::fflush(stdout);
    }
    std::printf("%d runs: at most %d loads of a pane in a storm and %d after it; %d crashed, %d "
                "failed otherwise; %d of %d panes checked blank at the end\n",
                runs, maxStorm, maxAfter, crashes, failed, blank, checked);
    std::printf("activated windows still active with the focus: %d of %d a tick later in the "
                "storm, %d of %d 2.5 s later after it\n",
                stormActivations.kept, stormActivations.made, afterActivations.kept,
                afterActivations.made);
    return crashes || failed || blank || stormActivations.kept != stormActivations.made ||
                   afterActivations.kept != afterActivations.made
               ? 1
               : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--once")
        return runOnce(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    return drive(argv[0], runs);
}
