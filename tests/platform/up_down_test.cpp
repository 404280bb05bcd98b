/*
 * Tests UpDown, a stepper with a minimum, maximum, increment and position, and its binding to an
 * Edit through setAssociate. A step moves the position within the bounds, writes it into a bound
 * edit without marking the edit modified, and emits clicked(up) only when the position moved.
 * setPosition clamps and writes but never clicks. A bound edit's in-range integer text sets the
 * position, and its arrow keys step it while the up-down is enabled. Once unbound, or once its
 * edit is destroyed, the up-down touches no edit.
 */
#include "platform/Edit.h"
#include "platform/UpDown.h"
#include "support/Patience.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::Edit;
using platform::UpDown;

namespace {

// A bound pair. Members are destroyed in reverse order, so the spy and the up-down go before the
// edit they watch.
struct Bound {
    Edit edit;
    UpDown upDown;
    // Each recorded click carries one bool: true for a step up and false for a step down, as the
    // first test shows.
    QSignalSpy clicks{&upDown, &UpDown::clicked};

    Bound(int min, int max, int position) {
        upDown.setMin(min);
        upDown.setMax(max);
        upDown.setAssociate(&edit);
        // The position is set after binding, so the edit already shows it.
        upDown.setPosition(position);
    }
};

} // namespace

TEST(UpDown, BoundStepWritesTheEditAndClicks) {
    Bound b(0, 5, 2);
    b.edit.setModified(true);
    b.upDown.stepUp();
    EXPECT_EQ(b.upDown.Position(), 3);
    EXPECT_EQ(b.edit.text(), "3");
    EXPECT_FALSE(b.edit.Modified()); // a program's write; the click handler sets it again
    ASSERT_EQ(b.clicks.count(), 1);
    EXPECT_TRUE(b.clicks[0][0].toBool());
    b.upDown.stepDown();
    EXPECT_EQ(b.edit.text(), "2");
    EXPECT_FALSE(b.clicks[1][0].toBool());
}

TEST(UpDown, PositionFollowsTheBoundEditsNumberWhenItIsInRange) {
    const struct {
        const char* text;
        int position;
    } cases[] = {
        {"4", 4}, {" +1", 1}, {"9", 2}, {"-1", 2}, {"1.5", 2}, {"abc", 2}, {"", 0},
    };
    for (const auto& c : cases) {
        Bound b(0, 5, 2);
        b.edit.setText(c.text);
        // An in-range integer, even with a leading space and plus sign, sets the position.
        // Out-of-range, fractional or non-numeric text keeps 2, and empty text gives 0.
        EXPECT_EQ(b.upDown.Position(), c.position) << c.text;
        b.edit.setText(c.text);
        // A step also starts from the edit's number: "abc" steps from 2 to 3, and "" steps from 0
        // to 1.
        b.upDown.stepUp();
        EXPECT_EQ(b.upDown.Position(), c.position + 1) << c.text;
        EXPECT_EQ(b.edit.text(), QString::number(c.position + 1)) << c.text;
    }
}

TEST(UpDown, StepsNeverPassTheBoundsAndOnlyAMoveClicks) {
    const struct {
        int position;
        int increment;
        bool up;
        int after;
    } cases[] = {
        {5, 1, true, 5}, {0, 1, false, 0}, {4, 2, true, 5}, {1, 3, false, 0}, {3, 1, true, 4},
    };
    for (const auto& c : cases) {
        UpDown upDown;
        upDown.setMax(5);
        upDown.setIncrement(c.increment);
        upDown.setPosition(c.position);
        QSignalSpy clicks(&upDown, &UpDown::clicked);
        // The minimum is left at its default, which these cases show to be 0. 4 + 2 is held at 5,
        // and 1 - 3 is held at 0. Only the moves emit clicked.
        c.up ? upDown.stepUp() : upDown.stepDown();
        EXPECT_EQ(upDown.Position(), c.after) << c.position << c.up;
        EXPECT_EQ(clicks.count(), c.after == c.position ? 0 : 1) << c.position << c.up;
    }
}

TEST(UpDown, SetPositionHoldsTheBoundsWritesTheEditAndNeverClicks) {
    Bound b(1, 5, 3);
    for (const auto& [set, held] : {std::pair{9, 5}, {-2, 1}, {4, 4}}) {
        b.edit.setModified(true);
        // 9 is held at 5 and -2 at 1, and the edit always shows the held value.
        b.upDown.setPosition(set);
        EXPECT_EQ(b.upDown.Position(), held);
        EXPECT_EQ(b.edit.text(), QString::number(held));
        EXPECT_FALSE(b.edit.Modified());
    }
    EXPECT_EQ(b.clicks.count(), 0);
}

TEST(UpDown, ArrowKeysInABoundEditStepIt) {
    Bound b(0, 5, 2);
    QSignalSpy keys(&b.edit, &Edit::keyDown);
    QTest::keyClick(&b.edit, Qt::Key_Up);
    QTest::keyClick(&b.edit, Qt::Key_Up);
    QTest::keyClick(&b.edit, Qt::Key_Down);
    EXPECT_EQ(b.edit.text(), "3");
    EXPECT_EQ(b.clicks.count(), 3);
    EXPECT_EQ(keys.count(), 0); // the up-down takes them before the edit

    // A disabled up-down no longer takes the keys, so Up reaches the edit's keyDown and the text
    // stays.
    b.upDown.setEnabled(false);
    QTest::keyClick(&b.edit, Qt::Key_Up);
    EXPECT_EQ(b.edit.text(), "3");
    EXPECT_EQ(keys.count(), 1);
}

TEST(UpDown, AFreeControlLeavesEditsAlone) {
    const struct {
        const char* name;
        bool bindFirst;
    } cases[] = {{"never bound", false}, {"unbound", true}};
    for (const auto& c : cases) {
        Edit edit;
        edit.setText("abc");
        UpDown upDown;
        if (c.bindFirst)
            upDown.setAssociate(&edit);
        upDown.setAssociate(nullptr);
        upDown.stepUp();
        // Stepping still moves the position from 0 to 1 with no edit to write.
        EXPECT_EQ(upDown.Position(), 1) << c.name;
        QTest::keyClick(&edit, Qt::Key_Up);
        EXPECT_EQ(upDown.Position(), 1) << c.name;
        EXPECT_EQ(edit.text(), "abc") << c.name;
    }

    UpDown upDown;
    auto edit = std::make_unique<Edit>();
    upDown.setAssociate(edit.get());
    // Destroying the bound edit clears the association, so the later step writes to no edit.
    edit.reset();
    EXPECT_EQ(upDown.Associate(), nullptr);
    upDown.stepUp();
    EXPECT_EQ(upDown.Position(), 1);
}

TEST(UpDown, ClickingAnArrowStepsAndPutsTheFocusInTheBoundEdit) {
    QWidget window;
    auto* other = new Edit(&window);
    auto* edit = new Edit(&window);
    auto* upDown = new UpDown(&window);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(edit);
    layout->addWidget(upDown);
    upDown->setAssociate(edit);
    upDown->setPosition(50);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
    // The width is fixed at 17, while the height follows the edit beside it.
    EXPECT_EQ(upDown->width(), 17);
    EXPECT_EQ(upDown->height(), edit->height());
    other->setFocus();
    QSignalSpy otherExited(other, &Edit::exited);

    // The upper half holds the up arrow and the lower half the down arrow. x = 8 is mid-width, so
    // the clicks go 50 → 51 → 50.
    const int half = upDown->height() / 2;
    for (const auto& [y, position] : {std::pair{half / 2, 51}, {half + half / 2, 50}}) {
        QWidget* arrow = upDown->childAt(8, y);
        ASSERT_NE(arrow, nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(upDown->Position(), position);
        EXPECT_EQ(edit->text(), QString::number(position));
    }
    EXPECT_TRUE(edit->hasFocus());
    // Focus moves from the other edit to the bound one, so the other reports one exit.
    EXPECT_EQ(otherExited.count(), 1);
}
