/*
 * Times page loads in a bare browser view run as a child process, talking over its standard
 * streams a line at a time. The parent writes "load"; runBareView starts its timer and loads the
 * page, and on loadFinished prints the milliseconds, which the parent's load reads back.
 */
#include "BareViewProcess.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int runBareView(int argc, char** argv) {
    if (argc < 5)
        return 2;
    // What Qt asks of any program with a browser view.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWebEngineView view;
    view.settings()->setDefaultTextEncoding("Big5");
    view.resize(std::atoi(argv[3]), std::atoi(argv[4]));
    view.show();
    const QUrl page = QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]));

    QElapsedTimer timer;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) {
        // The timer is valid only from a load command to its first loadFinished, so each command
        // gets one answer and unrequested finishes print nothing.
        if (!timer.isValid())
            return;
        std::printf("%.3f\n", ok ? timer.nsecsElapsed() / 1e6 : -1.0);
        std::fflush(stdout);
        timer.invalidate();
    });
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char line[64];
        // End of input, or any line not starting with "load", such as the destructor's "quit",
        // ends the child.
        if (!std::fgets(line, sizeof line, stdin) || std::strncmp(line, "load", 4) != 0) {
            QCoreApplication::quit();
            return;
        }
        timer.start();
        view.load(page);
    });
    return QApplication::exec();
}

BareViewProcess::BareViewProcess(const QProcessEnvironment& environment, const QString& page,
                                 QSize size) {
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(
        QCoreApplication::applicationFilePath(),
        {kBareViewSwitch, page, QString::number(size.width()), QString::number(size.height())});
    // The first load starts the engine in the new process.
    started_ = process_.waitForStarted() && load(60000) >= 0;
}

BareViewProcess::~BareViewProcess() {
    // A child that has not ended within 5 seconds is killed.
    process_.write("quit\n");
    if (!process_.waitForFinished(5000))
        process_.kill();
}

double BareViewProcess::load(int waitMs) {
    process_.write("load\n");
    QElapsedTimer waited;
    waited.start();
    while (!process_.canReadLine()) {
        // Each wait gets only what is left of waitMs, since part of a line can wake
        // waitForReadyRead before the whole line is there; an unparsable line returns -1.
        const int left = waitMs - int(waited.elapsed());
        if (left <= 0 || !process_.waitForReadyRead(left))
            return -1;
    }
    bool ok = false;
    const double ms = process_.readLine().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}
