/*
 * Sets up the benchmark's private environment: HOME, cache and runtime folders inside one
 * temporary folder, the data files copied into its work folder, which becomes current, and the
 * report pictures under the data home. Then it installs the fixed display and the answering
 * message service, which the destructor uninstalls.
 */
#include "BenchEnvironment.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

BenchEnvironment::BenchEnvironment() {
    // The browser engine refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home_.path() + "/cache").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home_.path() + "/run").toLocal8Bit());
    QDir(home_.path()).mkpath("work");
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, home_.path() + "/work/" + name);
    QDir::setCurrent(home_.path() + "/work");
    // The report pictures where an installation puts them (scripts/run does the same).
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toLocal8Bit());
    QDir(home_.path()).mkpath("data/PELQ/Img");
    // The pictures are copied by a path relative to the work folder, so this needs the current
    // folder set above.
    for (const char* picture : {"ZEB.gif", "zeb_logo_s.gif"})
        QFile::copy(QString("work/") + picture, home_.path() + "/data/PELQ/Img/" + picture);
    platform::setDisplay(&display_);
    platform::setMessages(&messages_);
}

BenchEnvironment::~BenchEnvironment() {
    platform::setMessages(nullptr);
    platform::setDisplay(nullptr);
}

platform::Answer BenchEnvironment::FirstButton::messageBox(const QString&, const QString&,
                                                           platform::Icon,
                                                           platform::Buttons buttons) {
    // Ok and OkCancel answer Ok; every other button set answers Yes.
    return buttons == platform::Buttons::Ok || buttons == platform::Buttons::OkCancel
               ? platform::Answer::Ok
               : platform::Answer::Yes;
}
