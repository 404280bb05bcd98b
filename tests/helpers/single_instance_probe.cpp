// Claims the single-instance guard in the folder named by its first argument for the title given as
// its second and says how it went: "first" or "second"; a first copy then waits for an activation
// ("activated", exit 0) or gives up after five minutes (exit 1), long after any test stopped
// waiting for it.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {
void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::SingleInstance guard(app.arguments().value(1), app.arguments().value(2));
    if (!guard.claim()) {
        say("second");
        return 0;
    }
    say("first");
    QObject::connect(&guard, &platform::SingleInstance::activationRequested, &app, [] {
        say("activated");
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(300000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
