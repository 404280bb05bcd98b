// Time from an accepted input to the report page finished loading in the window's browser control
// (in the on-ramp window a typed flow and Enter, in the off-ramp window typed flows and the
// calculate button), and beside it two bare browser views' loads of a saved page of the same kind:
// one in a process of its own as Qt sets it up, one in this process with the engine as the
// programs set it up. The three alternate run by run, so that a busy machine slows all alike.
// Prints milliseconds and the ratios of the medians.
#include "BareViewProcess.h"
#include "WindowBench.h"
#include "app/ui/Entry.h"
#include "app/ui/Main.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/Edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// Prepares run i and gives the action the clock starts with.
using Prepare = std::function<std::function<void()>(AnalysisWindow&, int)>;

QProcessEnvironment startEnvironment;

// An analyst reads the screen between two inputs: what the last input or the last load left to
// draw is drawn before the next clock starts, and the next run's clock holds only its own work.
void settle() {
    QTest::qWait(30);
}

// The milliseconds from starting the action to the next finished load that spy sees; negative
// when none came.
double timeToLoad(QSignalSpy& loaded, const std::function<void()>& action) {
    settle();
    loaded.clear();
    QElapsedTimer timer;
    timer.start();
    action();
    return loaded.wait(10000) ? timer.nsecsElapsed() / 1e6 : -1;
}

bool timeToPage(TMainForm& frame, AnalysisWindow* window, const char* name,
                const Prepare& prepare) {
    frame.addAnalysisWindow(window);
    QSignalSpy loaded(window->CppWeb, &platform::Browser::loadFinished);
    while (loaded.wait(1500)) {
    }
    // Bare views as large as the window's, showing a copy of the window's first page.
    const QUrl saved = QUrl::fromLocalFile(window->report_path + ".saved.htm");
    QFile::copy(window->report_path, saved.toLocalFile());
    BareViewProcess alone(startEnvironment, saved.toLocalFile(), window->CppWeb->size());
    if (!alone.started()) {
        std::fprintf(stderr, "%s: the bare view of its own did not start\n", name);
        return false;
    }
    QWebEngineView bare;
    bare.settings()->setDefaultTextEncoding("Big5");
    bare.resize(window->CppWeb->size());
    bare.show();
    QSignalSpy bareLoaded(&bare, &QWebEngineView::loadFinished);
    bare.load(saved);
    bareLoaded.wait(10000);

    Timings program;
    Timings own;
    Timings shared;
    for (int i = 0; i < 60; ++i) {
        const double toPage = timeToLoad(loaded, prepare(*window, i));
        settle();
        const double ownLoad = alone.load();
        const double sharedLoad = timeToLoad(bareLoaded, [&] { bare.load(saved); });
        if (toPage < 0 || ownLoad < 0 || sharedLoad < 0) {
            std::fprintf(stderr, "%s: page did not load\n", name);
            return false;
        }
        program.add(toPage);
        own.add(ownLoad);
        shared.add(sharedLoad);
    }
    std::printf("%s, accepted input to page loaded: %s\n", name, program.summary().c_str());
    std::printf("%s, bare view of its own loading such a page: %s\n", name, own.summary().c_str());
    std::printf("%s, bare view with the programs' engine set-up: %s\n", name,
                shared.summary().c_str());
    std::printf("%s, ratio of the medians: %.2f to the view of its own, %.2f to the other\n", name,
                program.median() / own.median(), program.median() / shared.median());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kBareViewSwitch) == 0)
        return runBareView(argc, argv);
    BenchEnvironment environment;
    startEnvironment = QProcessEnvironment::systemEnvironment();
    prepareProgram(Edition::Chinese);
    QApplication app(argc, argv);
    setUpProgram();

    TMainForm frame;
    showFrameOnScreen(frame);
    const bool onRampTimed =
        timeToPage(frame, new TChiForm, "on-ramp", [](AnalysisWindow& w, int i) {
            static const char* const flows[] = {"1200", "2600", "3000", "4100", "5200", "800"};
            auto& window = static_cast<TChiForm&>(w);
            // Typed as the analyst types it; the clock runs from the Enter that commits it.
            window.medt_vfp15->setFocus();
            window.medt_vfp15->selectAll();
            QTest::keyClicks(window.medt_vfp15, flows[i % 6]);
            return [&window] { QTest::keyClick(window.medt_vfp15, Qt::Key_Return); };
        });
    const bool offRampTimed =
        timeToPage(frame, new TChiForm1, "off-ramp", [](AnalysisWindow& w, int i) {
            static const char* const flows[][2] = {{"1400", "0"},   {"2600", "300"},
                                                   {"3000", "800"}, {"4100", "1200"},
                                                   {"5200", "400"}, {"7000", "1900"}};
            auto& window = static_cast<TChiForm1&>(w);
            if (window.auto_mode == 1)
                window.M_AutoClick();
            window.medt_vfflow->setText(flows[i % 6][0]);
            window.medt_vaflow->setText(flows[i % 6][1]);
            return [&window] { QTest::mouseClick(window.btn_com, Qt::LeftButton); };
        });
    return onRampTimed && offRampTimed ? 0 : 1;
}
