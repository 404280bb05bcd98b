// Time from an accepted input to the report page finished loading in the window's browser control:
// in the on-ramp window a typed flow and Enter, in the off-ramp window typed flows and the
// calculate button. Run under a display (xvfb-run -a bin/tessaro_page_bench); prints milliseconds.
#include "BenchEnvironment.h"
#include "app/ui/Main.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/Edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Prepares run i and gives the action the clock starts with.
using Prepare = std::function<std::function<void()>(AnalysisWindow&, int)>;

bool timeToPage(TMainForm& frame, AnalysisWindow* window, const char* name,
                const Prepare& prepare) {
    frame.addAnalysisWindow(window);
    QSignalSpy loaded(window->CppWeb, &platform::Browser::loadFinished);
    while (loaded.wait(1500)) {
    }
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        const std::function<void()> accept = prepare(*window, i);
        loaded.clear();
        QElapsedTimer timer;
        timer.start();
        accept();
        if (!loaded.wait(10000)) {
            std::fprintf(stderr, "%s: page did not load\n", name);
            return false;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s, accepted input to page loaded: median %.1f ms, 90th percentile %.1f ms, max "
                "%.1f ms (%zu runs)\n",
                name, times[times.size() / 2], times[times.size() * 9 / 10], times.back(),
                times.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    BenchEnvironment environment;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    TMainForm frame;
    frame.show();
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