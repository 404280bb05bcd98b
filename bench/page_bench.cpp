// Time from an accepted input (a typed flow and Enter) to the report page finished loading in the
// window's browser control. Run under a display (xvfb-run -a bin/tessaro_page_bench); prints
// milliseconds.
#include "app/ui/Main.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/Display.h"
#include "platform/Edit.h"
#include "support/RecordingMessages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

class FixedDisplay : public platform::DisplayService {
public:
    std::optional<platform::DisplayMode> current() override {
        return platform::DisplayMode{1024, 768};
    }
    void change(int, int) override {}
};

} // namespace

int main(int argc, char** argv) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home.path() + "/run").toLocal8Bit());
    QDir(home.path()).mkpath("work");
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, home.path() + "/work/" + name);
    QDir::setCurrent(home.path() + "/work");

    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    FixedDisplay display;
    platform::setDisplay(&display);
    platform::ScopedRecordingMessages messages;

    TMainForm frame;
    frame.show();
    auto* window = new TChiForm;
    frame.addAnalysisWindow(window);
    QSignalSpy loaded(window->CppWeb, &platform::Browser::loadFinished);
    while (loaded.wait(1500)) {
    }

    const char* flows[] = {"1200", "2600", "3000", "4100", "5200", "800"};
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) {
        // Typed as the analyst types it; the clock runs from the Enter that commits it.
        window->medt_vfp15->setFocus();
        window->medt_vfp15->selectAll();
        QTest::keyClicks(window->medt_vfp15, flows[i % 6]);
        loaded.clear();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window->medt_vfp15, Qt::Key_Return);
        if (!loaded.wait(10000)) {
            std::fprintf(stderr, "page did not load\n");
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "accepted input to page loaded: median %.1f ms, 90th percentile %.1f ms, max %.1f ms "
        "(%zu runs)\n",
        times[times.size() / 2], times[times.size() * 9 / 10], times.back(), times.size());
    return 0;
}
