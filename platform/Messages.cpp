#include "platform/Messages.h"

#include "platform/ServiceSlot.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QStyle>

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
    return QMessageBox::Ok;
}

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

// Qt sizes a box by its text and leaves too little room beside the caption for the title bar's
// icon and buttons, so the window manager cuts the caption of a box with a short text. The room
// asked for here is six buttons of the title bar's height: the icon, three buttons and padding.
void fitCaption(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleBarRoom = 6 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QMargins margins = box.layout()->contentsMargins();
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + titleBarRoom -
                      margins.left() - margins.right();
    box.findChild<QDialogButtonBox*>()->setMinimumWidth(width);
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
        fitCaption(box);
        return fromQt(box.exec());
    }
    void beep(Beep) override { QApplication::beep(); }
};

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
