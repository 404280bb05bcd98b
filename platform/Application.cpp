#include "platform/Application.h"

#include "platform/Errors.h"

#include <QOpenGLContext>

namespace platform {

// The browser engine draws through the OpenGL context that the widgets share. Where there is none
// (no display, as under the offscreen platform), it is told before it starts to draw without the
// GPU, which it would otherwise find out for itself with a warning at every start.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared && shared->isValid())
        return;
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--disable-gpu"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-gpu").trimmed());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
