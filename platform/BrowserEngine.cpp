#include "platform/BrowserEngine.h"

#include <QtGlobal>

#include <X11/Xlib.h>

namespace platform {
namespace {

// Qt takes the X display unless told otherwise, or a Wayland session makes it take Wayland.
bool onX11() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("xcb");
    return qgetenv("XDG_SESSION_TYPE") != "wayland" && !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Mesa draws on the GPU through DRI2 or DRI3, NVIDIA's driver through its own extension; an X
// server with none of them leaves OpenGL to the software rasterizer.
bool xServerDrawsOpenGlInSoftware() {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    int opcode = 0;
    int event = 0;
    int error = 0;
    bool direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        direct = direct || XQueryExtension(display, extension, &opcode, &event, &error);
    XCloseDisplay(display);
    return !direct;
}

} // namespace

QByteArray engineSwitches(const QByteArray& userSwitches, bool softwareOpenGl) {
    QByteArray switches = "--process-per-site";
    if (softwareOpenGl)
        switches += " --disable-gpu";
    return (switches + ' ' + userSwitches).simplified();
}

void prepareBrowserEngine() {
    const bool software = onX11() && xServerDrawsOpenGlInSoftware();
    if (software) {
        // A choice the user made in the environment stands.
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
            qputenv("QT_XCB_GL_INTEGRATION", "none");
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            engineSwitches(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), software));
}

} // namespace platform
