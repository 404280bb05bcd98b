// Claims the single-instance guard for the title given as its argument and says how it went:
// "first" or "second"; a first copy then waits for an activation ("activated", exit 0) or gives up
// after 10 s (exit 1).
#include "platform/single_instance.h"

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
    platform::SingleInstance guard(app.arguments().value(1));
    if (!guard.claim()) {
        say("second");
        return 0;
    }
    say("first");
    QObject::connect(&guard, &platform::SingleInstance::activationRequested, &app, [] {
        say("activated");
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(10000, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
