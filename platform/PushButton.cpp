#include "platform/PushButton.h"

#include <QEvent>

namespace platform {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // The click's own work runs with the button drawn as usual: the immediate paint comes before
    // the released signal, the clicked signal after it.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

bool PushButton::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // A button without updates skips the immediate paint; enabling them again asks for the
        // usual one.
        setUpdatesEnabled(false);
        const bool handled = QPushButton::event(event);
        setUpdatesEnabled(true);
        return handled;
    }
    default:
        return QPushButton::event(event);
    }
}

} // namespace platform
