#include "app/ui/Main.h"
#include "app/ui/Tiling.h"
#include "support/FrameEnvironment.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(Tiling, SharesTheAreaWithoutGapsOrOverlaps) {
    const QRect area(0, 0, 1000, 601);
    const std::vector<QRect> horizontal = tileRects(area, 3, true);
    ASSERT_EQ(horizontal.size(), 3u);
    EXPECT_EQ(horizontal[0], QRect(0, 0, 1000, 200));
    EXPECT_EQ(horizontal[1], QRect(0, 200, 1000, 200));
    EXPECT_EQ(horizontal[2], QRect(0, 400, 1000, 201));
    const std::vector<QRect> vertical = tileRects(area, 2, false);
    EXPECT_EQ(vertical[0], QRect(0, 0, 500, 601));
    EXPECT_EQ(vertical[1], QRect(500, 0, 500, 601));
    EXPECT_TRUE(tileRects(area, 0, true).empty());
}

class WindowCommandsTest : public testing::Test, protected FrameEnvironment {};

TEST_F(WindowCommandsTest, TileEachWayAndToggleTheBars) {
    TMainForm frame;
    frame.resize(1000, 700);
    frame.show();
    for (const char* name : {"RAMP1", "RAMP2"}) {
        QMdiSubWindow* sub = frame.mdiArea()->addSubWindow(new QWidget);
        sub->setWindowTitle(name);
        sub->showMaximized();
    }
    const QList<QMdiSubWindow*> children = frame.mdiArea()->subWindowList();
    const int width = frame.mdiArea()->viewport()->width();
    const int height = frame.mdiArea()->viewport()->height();

    frame.WindowTitleVerClick();
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, width / 2, height));
    EXPECT_FALSE(children[0]->isMaximized());
    frame.WindowTiltleHorClick();
    EXPECT_EQ(children[1]->geometry(), QRect(0, height / 2, width, height - height / 2));

    frame.ViewToolbar->trigger();
    EXPECT_FALSE(frame.ViewToolbar->isChecked());
    EXPECT_TRUE(frame.SpeedBar->isHidden());
    frame.ViewStatusbar->trigger();
    EXPECT_TRUE(frame.StatusLine->isHidden());
    frame.ViewToolbar->trigger();
    frame.ViewStatusbar->trigger();
    EXPECT_TRUE(frame.ViewToolbar->isChecked() && frame.ViewStatusbar->isChecked());
    EXPECT_FALSE(frame.SpeedBar->isHidden());
    EXPECT_FALSE(frame.StatusLine->isHidden());

    frame.FileCloseClick();
    EXPECT_EQ(frame.MDIChildCount(), 1);
}
