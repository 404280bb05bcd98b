/*
 * Delivers every event through guarded; handled stays false unless the base notify returns inside
 * it.
 */
#include "platform/application.h"

#include "platform/errors.h"

namespace platform {

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace platform
