#include "app/ui/ScreenCentredDialog.h"

#include <QScreen>
#include <QShowEvent>

void ScreenCentredDialog::showEvent(QShowEvent* event) {
    // A window restored by the system keeps its place.
    if (!event->spontaneous() && screen()) {
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(screen()->availableGeometry().center());
        move(placed.topLeft());
    }
    QDialog::showEvent(event);
}
