#pragma once
// How the browser engine runs: its processes and how it draws. Set before the application object
// exists, since the engine reads its switches once and the widgets' OpenGL is chosen at start.
#include <QByteArray>

namespace platform {

// The engine's switches: every page of one site (all local files are one) in one renderer process,
// and no GPU where OpenGL would only be drawn in software. The user's own switches follow ours,
// so that theirs hold where the two differ.
QByteArray engineSwitches(const QByteArray& userSwitches, bool softwareOpenGl);

// Sets the switches into QTWEBENGINE_CHROMIUM_FLAGS. On an X display that offers no direct
// rendering (Xvfb, VNC servers) OpenGL would be the software rasterizer, which costs the program
// some 60 MB to load and draws no faster: there the widgets and the engine draw without OpenGL.
void prepareBrowserEngine();

} // namespace platform
