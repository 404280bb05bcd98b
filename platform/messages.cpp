/*
 * Maps the platform's icon, button and answer enums onto QMessageBox and serves prompts through a
 * service slot that starts out holding a Qt implementation. messages() returns whatever the slot
 * holds, and setMessages hands a new pointer to the slot. The Qt service builds a modal box
 * parented to the active window, runs it, and turns the pressed button back into an Answer.
 */
#include "platform/messages.h"

#include "platform/service_slot.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    // Icon::None, and any value outside the enum, gets no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // A value outside the enum falls back to a lone Ok button.
    return QMessageBox::Ok;
}

// Any code other than Yes, No or Cancel, Ok included, reads as Ok.
Answer fromQt(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

class QtMessages : public MessageService {
public:
    Answer messageBox(const QString& text, const QString& caption, Icon icon,
                      Buttons buttons) override {
        QMessageBox box(toQtIcon(icon), caption, text, toQtButtons(buttons),
                        QApplication::activeWindow());
        // Escape on a Yes/No box answers No, as the close box of such a box does.
        if (buttons == Buttons::YesNo)
            box.setEscapeButton(QMessageBox::No);
        // exec blocks until the box closes and returns the standard button that was pressed.
        return fromQt(box.exec());
    }
    // The kind is ignored: every kind plays the same system beep.
    void beep(Beep) override { QApplication::beep(); }
};

// The slot is built around this static Qt service, so messages() has a service before anything
// else is installed.
QtMessages qtMessages;
ServiceSlot<MessageService> slot(qtMessages);

} // namespace

MessageService& messages() {
    return slot.get();
}

void setMessages(MessageService* service) {
    slot.set(service);
}

} // namespace platform
