// Throws from an event handler inside the program's application object, then shows whether the
// exception dialog got it and whether the event loop went on.
#include "platform/Application.h"
#include "platform/Errors.h"
#include "support/RecordingMessages.h"

#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace {

class Throwing : public QObject {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("'x' is not a valid integer value");
        return QObject::event(e);
    }
};

} // namespace

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::setApplicationTitle("ZEB-Tessaro");
    platform::ScopedRecordingMessages messages;
    Throwing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QTimer::singleShot(0, &app, [] {
        std::printf("loop went on\n");
        QCoreApplication::quit();
    });
    platform::Application::exec();
    for (const auto& box : messages.boxes)
        std::printf("box: %s | %s\n", qPrintable(box.text), qPrintable(box.caption));
    return 0;
}
