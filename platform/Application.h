#pragma once
#include <QApplication>

namespace platform {

// The application object: an exception that escapes an event handler is shown by the exception
// dialog and never crosses the event loop.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
