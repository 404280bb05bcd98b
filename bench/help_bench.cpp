// What a help file costs the program: for each file given, in a process of its own, how long F1
// (a context id), Contents and Index each take from the request to the page shown, the longest
// that each holds the event loop meanwhile, the program's peak and present memory after each, and
// the time the window takes to go. Crafted files show whether the help stays within its ceilings.
#include "WindowBench.h"
#include "app/core/Edition.h"
#include "app/ui/Entry.h"
#include "platform/Application.h"
#include "platform/Browser.h"
#include "platform/Help.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// A figure of the process's memory in megabytes: "VmHWM" its peak, "VmRSS" what it holds now.
double megabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

struct Served {
    double ms = 0;        // until the page is shown
    double longestMs = 0; // the event loop held at once
};

// A page given this long to show after the file is ready; one shown before loads nothing.
constexpr int kPageWaitMs = 3000;

// A request and everything it leaves for the event loop, as the user waits for it; a timer that
// asks every millisecond tells how long the loop was held at once.
Served serve(const QString& file, platform::HelpCommand command) {
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer tick;
    qint64 lastNs = 0;
    qint64 longestNs = 0;
    qint64 readyNs = -1;
    bool pageShown = false;
    QMetaObject::Connection loaded;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestNs = std::max(longestNs, now - lastNs);
        lastNs = now;
        platform::HelpWindow* window = platform::helpWindow();
        if (platform::helpReading() ||
            (window && window->isVisible() &&
             !(window->windowHandle() && window->windowHandle()->isExposed())))
            return;
        if (readyNs < 0) {
            readyNs = now;
            if (window)
                loaded = QObject::connect(window->browser(), &platform::Browser::loadFinished,
                                          &loop, [&] { pageShown = true; });
        }
        if (!window || pageShown || now - readyNs > qint64(kPageWaitMs) * 1000000)
            loop.quit();
    });
    clock.start();
    platform::help().show(file, command, 1);
    lastNs = clock.nsecsElapsed();
    longestNs = lastNs;
    tick.start();
    loop.exec();
    QObject::disconnect(loaded);
    return {(pageShown ? lastNs : readyNs) / 1e6, longestNs / 1e6};
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArray(argv[1]) == "--once") {
        BenchEnvironment environment;
        prepareProgram(Edition::English);
        platform::Application app(argc, argv);
        setUpProgram();
        const QString file = QString::fromLocal8Bit(argv[2]);
        const struct {
            const char* name;
            platform::HelpCommand command;
        } steps[] = {{"F1", platform::HelpCommand::Context},
                     {"Contents", platform::HelpCommand::Contents},
                     {"Index", platform::HelpCommand::Index}};
        std::printf("  before   peak %7.1f MB, now %7.1f MB\n", megabytes("VmHWM"),
                    megabytes("VmRSS"));
        for (const auto& step : steps) {
            const Served served = serve(file, step.command);
            std::printf("  %-8s %9.1f ms, longest hold %7.1f ms, peak %7.1f MB, now %7.1f MB\n",
                        step.name, served.ms, served.longestMs, megabytes("VmHWM"),
                        megabytes("VmRSS"));
        }
        const bool shown = platform::helpWindow() && platform::helpWindow()->isVisible();
        // As at the program's end, when the window and its panes go.
        QElapsedTimer timer;
        timer.start();
        delete platform::helpWindow();
        std::printf("  window %s, closed in %.1f ms\n", shown ? "shown" : "not shown",
                    timer.nsecsElapsed() / 1e6);
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s HELPFILE...\n", argv[0]);
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        std::printf("%s\n", argv[i]);
        std::fflush(stdout);
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        // The run's working folder is the benchmark environment's own.
        run.start(QString::fromLocal8Bit(argv[0]),
                  {"--once", QFileInfo(QString::fromLocal8Bit(argv[i])).absoluteFilePath()});
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit)
            std::printf("  the program died\n");
    }
    return 0;
}
