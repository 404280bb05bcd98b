#include "app/ui/ScreenCentredDialog.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QPoint screenMiddle(const QWidget& window) {
    return window.screen()->availableGeometry().center();
}

// The type and start dialogs come back for every new case or failed open; each time in the
// middle, wherever the last showing was left.
TEST(ScreenCentredDialogTest, StandsInTheMiddleAtEveryShowing) {
    ScreenCentredDialog dialog;
    dialog.setFixedSize(273, 211);
    for (const QPoint leftAt : {QPoint(5, 5), QPoint(300, 40), QPoint(0, 0)}) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QPoint offset = dialog.frameGeometry().center() - screenMiddle(dialog);
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        dialog.move(leftAt);
        dialog.hide();
    }
}

} // namespace
