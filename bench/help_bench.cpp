// What a help file costs the program: for each file given, in a process of its own, the
// milliseconds that F1 (a context id), Contents and Index each hold the program, from the request
// to the help window drawn, the program's peak and present memory after each, and the time the
// window takes to go. Crafted files show whether
// the help stays within its ceilings.
#include "WindowBench.h"
#include "app/core/Edition.h"
#include "app/ui/Entry.h"
#include "platform/Application.h"
#include "platform/Help.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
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

// A request and everything it leaves for the event loop, as the user waits for it.
double blockMs(const QString& file, platform::HelpCommand command) {
    QElapsedTimer timer;
    timer.start();
    platform::help().show(file, command, 1);
    QCoreApplication::processEvents();
    if (platform::helpWindow() && platform::helpWindow()->isVisible())
        (void)QTest::qWaitForWindowExposed(platform::helpWindow());
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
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
        for (const auto& step : steps) {
            const double ms = blockMs(file, step.command);
            std::printf("  %-8s %9.1f ms, peak %7.1f MB, now %7.1f MB\n", step.name, ms,
                        megabytes("VmHWM"), megabytes("VmRSS"));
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
