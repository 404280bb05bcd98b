/*
 * Checks window arrangement. tileRects and cascadeRects compute child rectangles for an area, and
 * TMainForm's window commands apply them to its MDI children. Also covered are the toolbar and
 * status bar toggles and closing the active child.
 */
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
    // Splitting 601 rows into three bands gives 200, 200, and the leftover 201 to the last band.
    // Horizontal tiling stacks bands; vertical tiling splits the width.
    const QRect area(0, 0, 1000, 601);
    const std::vector<QRect> horizontal = tileRects(area, 3, true);
    ASSERT_EQ(horizontal.size(), 3u);
    EXPECT_EQ(horizontal[0], QRect(0, 0, 1000, 200));
    EXPECT_EQ(horizontal[1], QRect(0, 200, 1000, 200));
    EXPECT_EQ(horizontal[2], QRect(0, 400, 1000, 201));
    const std::vector<QRect> vertical = tileRects(area, 2, false);
    EXPECT_EQ(vertical[0], QRect(0, 0, 500, 601));
    EXPECT_EQ(vertical[1], QRect(500, 0, 500, 601));
    // Zero windows give no rectangles.
    EXPECT_TRUE(tileRects(area, 0, true).empty());
}

// In these cases the window size is the area less a margin of min(width, height)/3, rounded down
// to whole steps. 600/3 = 200 gives 800 × 400. For 300 × 900, 100 rounds down to 90 with steps of
// 30, giving 210 × 810. Offsets climb by one step up to that margin and then start again at 0. A
// step of 0 is taken as 1.
TEST(Tiling, CascadeKeepsEveryWindowLargeAndStepsByATitleBar) {
    struct Case {
        const char* what;
        QRect area;
        int count, step;
        QSize size;
        std::vector<int> offsets;
    } cases[] = {
        {"a third of the height for the steps",
         QRect(0, 0, 1000, 600),
         3,
         25,
         QSize(800, 400),
         {0, 25, 50}},
        {"starts again after the last step",
         QRect(0, 0, 1000, 300),
         7,
         25,
         QSize(900, 200),
         {0, 25, 50, 75, 100, 0, 25}},
        {"a narrow area limits the steps", QRect(0, 0, 300, 900), 2, 30, QSize(210, 810), {0, 30}},
        {"placed from the area's corner", QRect(10, 20, 400, 300), 2, 20, QSize(300, 200), {0, 20}},
        {"no room for a step", QRect(0, 0, 100, 50), 2, 25, QSize(100, 50), {0, 0}},
        {"a step of nothing counts as one pixel", QRect(0, 0, 30, 30), 2, 0, QSize(20, 20), {0, 1}},
        {"no windows", QRect(0, 0, 1000, 600), 0, 25, QSize(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each rectangle is compared with the area's top-left corner moved diagonally by its
        // expected offset.
        const std::vector<QRect> rects = cascadeRects(c.area, c.count, c.step);
        ASSERT_EQ(rects.size(), c.offsets.size());
        for (size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(rects[i],
                      QRect(c.area.topLeft() + QPoint(c.offsets[i], c.offsets[i]), c.size));
    }
}

class WindowCommandsTest : public testing::Test, protected FrameEnvironment {};

TEST_F(WindowCommandsTest, TileEachWayAndToggleTheBars) {
    TMainForm frame;
    frame.resize(1000, 700);
    frame.show();
    // The children start maximised, so each command must restore them before placing them.
    for (const char* name : {"RAMP1", "RAMP2"}) {
        QMdiSubWindow* sub = frame.mdiArea()->addSubWindow(new QWidget);
        sub->setWindowTitle(name);
        sub->showMaximized();
    }
    const QList<QMdiSubWindow*> children = frame.mdiArea()->subWindowList();
    const int width = frame.mdiArea()->viewport()->width();
    const int height = frame.mdiArea()->viewport()->height();

    // Vertical tiling puts child 0 in the left half; horizontal tiling puts child 1 in the bottom
    // half, taking the odd pixel row.
    frame.WindowTitleVerClick();
    EXPECT_EQ(children[0]->geometry(), QRect(0, 0, width / 2, height));
    EXPECT_FALSE(children[0]->isMaximized());
    frame.WindowTiltleHorClick();
    EXPECT_EQ(children[1]->geometry(), QRect(0, height / 2, width, height - height / 2));

    // Cascading restores a maximised child too and leaves the active one in front.
    children[0]->showMaximized();
    frame.mdiArea()->setActiveSubWindow(children[0]);
    frame.WindowCascade();
    // The cascade step is the sub-window's title bar height, read as its top contents margin.
    const int step = children[0]->contentsMargins().top();
    EXPECT_GT(step, 10);
    EXPECT_EQ(frame.mdiArea()->currentSubWindow(), children[0]);
    EXPECT_FALSE(children[0]->isMaximized());
    // The active child is placed last, one step in, so it stays in front; the other child takes
    // the corner.
    EXPECT_EQ(children[1]->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(children[0]->geometry().topLeft(), QPoint(step, step));
    const QRect area(0, 0, width, height);
    // All children share one size: at least two thirds of the height tall, at least the width less
    // a third of the height wide, and inside the viewport.
    for (QMdiSubWindow* child : children) {
        EXPECT_EQ(child->size(), children[1]->size());
        EXPECT_GE(child->height(), height * 2 / 3);
        EXPECT_GE(child->width(), width - height / 3);
        EXPECT_TRUE(area.contains(child->geometry())) << child->geometry().bottomRight().y();
    }

    // Each toggle's check state and its bar's visibility change together; triggering each toggle a
    // second time restores both.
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

    // FileCloseClick closes only the active child.
    frame.FileCloseClick();
    EXPECT_EQ(frame.MDIChildCount(), 1);
}
