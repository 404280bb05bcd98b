// The first analysis window's time: from OK in the analysis-type dialog to the window's report page
// finished loading, in a program that has shown no page before, so the browser engine starts
// within it. Each run is a new process of this program; prints milliseconds for both kinds.
#include "WindowBench.h"
#include "app/ui/AnalysisWindow.h"
#include "app/ui/Entry.h"
#include "app/ui/Main.h"
#include "app/ui/StartupWindows.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Application.h"
#include "platform/Browser.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kRuns = 10;
const char* const kKindNames[] = {"on-ramp", "off-ramp"};

// One run in this process: File → New, the kind chosen, OK clicked. Negative when no page came.
double firstWindowTime(int kind) {
    TMainForm frame;
    StartupWindows windows(frame);
    showFrameOnScreen(frame);
    if (!QTest::qWaitForWindowExposed(&frame))
        return -1;
    QElapsedTimer timer;
    QEventLoop loop;
    double ms = -1;
    QTimer::singleShot(0, &frame, [&] {
        TChoForm& dialog = windows.choice;
        if (!QTest::qWaitForWindowExposed(&dialog)) {
            dialog.reject();
            return;
        }
        QTest::mouseClick(dialog.radgro_anatype->Buttons(kind), Qt::LeftButton);
        timer.start();
        QTest::mouseClick(dialog.btn_ok, Qt::LeftButton);
        // The window was made within the click; the engine reports its page later.
        if (auto* window = frame.findChild<AnalysisWindow*>())
            QObject::connect(window->CppWeb, &platform::Browser::loadFinished, &frame,
                             [&](bool ok) {
                                 if (ok && ms < 0) {
                                     ms = timer.nsecsElapsed() / 1e6;
                                     loop.quit();
                                 }
                             });
    });
    frame.FileNew();
    // An event loop, not a polling wait: the engine's browser side runs on this thread, and a
    // wait that sleeps between its polls would add its sleeps to every step of the load.
    if (ms < 0) {
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << argv[i];
        return list;
    }();
    if (arguments.size() == 2 && arguments[0] == "--once") {
        BenchEnvironment environment;
        registerOnRampWindow();
        registerOffRampWindow();
        prepareProgram(Edition::Chinese);
        platform::Application app(argc, argv);
        setUpProgram();
        const double ms = firstWindowTime(arguments[1].toInt());
        std::printf("%.3f\n", ms);
        return ms < 0 ? 1 : 0;
    }

    bool timed = true;
    for (int kind : {0, 1}) {
        Timings times;
        for (int i = 0; i < kRuns; ++i) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.start(QString::fromLocal8Bit(argv[0]), {"--once", QString::number(kind)});
            if (!run.waitForFinished(120000) || run.exitCode() != 0) {
                std::fprintf(stderr, "%s: the first window's page did not load\n",
                             kKindNames[kind]);
                timed = false;
                break;
            }
            times.add(run.readAllStandardOutput().trimmed().toDouble());
        }
        if (times.count() == kRuns)
            std::printf("%s, first window, OK to page loaded: %s\n", kKindNames[kind],
                        times.summary().c_str());
    }
    return timed ? 0 : 1;
}
