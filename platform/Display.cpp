/*
 * Reads the primary screen's size in device pixels and, on an X11 session, asks the RandR
 * extension to switch to one of the screen sizes it lists; display() hands out the installed
 * service, which is the real one until setDisplay puts another in its place.
 */
#include "platform/Display.h"

#include "platform/ServiceSlot.h"

#include <QGuiApplication>
#include <QScreen>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace platform {
namespace {

// Uses the RandR extension on X11 sessions; elsewhere there is no session-wide mode to change.
void changeX11ScreenSize(int width, int height) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return;
    int eventBase = 0;
    int errorBase = 0;
    if (XRRQueryExtension(dpy, &eventBase, &errorBase)) {
        Window root = DefaultRootWindow(dpy);
        if (XRRScreenConfiguration* config = XRRGetScreenInfo(dpy, root)) {
            int count = 0;
            XRRScreenSize* sizes = XRRConfigSizes(config, &count);
            Rotation rotation = 0;
            XRRConfigCurrentConfiguration(config, &rotation);
            // Only a size the server lists is chosen, and the rotation in use is kept; a size it
            // does not list leaves the mode as it is.
            for (int i = 0; i < count; ++i) {
                if (sizes[i].width == width && sizes[i].height == height) {
                    XRRSetScreenConfig(dpy, config, root, i, rotation, CurrentTime);
                    break;
                }
            }
            XRRFreeScreenConfigInfo(config);
        }
    }
    XCloseDisplay(dpy);
}

class RealDisplay : public DisplayService {
public:
    std::optional<DisplayMode> current() override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return std::nullopt;
        // The geometry is in device-independent pixels, so it is scaled: a 1280x720 geometry at a
        // ratio of 1.5 gives 1920x1080.
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        return DisplayMode{size.width(), size.height()};
    }
    void change(int width, int height) override {
        if (QGuiApplication::platformName() == "xcb")
            changeX11ScreenSize(width, height);
    }
};

RealDisplay realDisplay;
ServiceSlot<DisplayService> slot(realDisplay);

} // namespace

DisplayService& display() {
    return slot.get();
}
void setDisplay(DisplayService* service) {
    slot.set(service);
}

} // namespace platform
