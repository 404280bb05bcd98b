#include "platform/PushButton.h"
#include "support/Patience.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::PushButton;

namespace {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// The press and the release each leave the button's paint to the next pass of the event loop, so
// a window that composes a browser into every flush composes once for a click and its changes.
TEST(PushButton, PressAndReleaseArePaintedLaterAndClickOnce) {
    using Step = std::function<void(QWidget*)>;
    const struct {
        const char* way;
        Step press;
        Step release;
    } ways[] = {
        {"mouse", [](QWidget* b) { QTest::mousePress(b, Qt::LeftButton); },
         [](QWidget* b) { QTest::mouseRelease(b, Qt::LeftButton); }},
        {"space bar", [](QWidget* b) { QTest::keyPress(b, Qt::Key_Space); },
         [](QWidget* b) { QTest::keyRelease(b, Qt::Key_Space); }},
    };
    for (const auto& [way, press, release] : ways) {
        SCOPED_TRACE(way);
        PushButton button("Calculate");
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, kPatienceMs));
        button.setFocus();
        PaintCounter counter;
        button.installEventFilter(&counter);
        // What the click's own work sees: a button drawn as usual, so a box it opens repaints it.
        bool updatesInClick = false;
        QObject::connect(&button, &QPushButton::clicked,
                         [&] { updatesInClick = button.updatesEnabled(); });
        QSignalSpy clicks(&button, &QPushButton::clicked);

        press(&button);
        EXPECT_EQ(counter.paints, 0);
        EXPECT_TRUE(button.isDown());
        ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kPatienceMs));

        counter.paints = 0;
        release(&button);
        EXPECT_EQ(counter.paints, 0);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_TRUE(updatesInClick);
        EXPECT_FALSE(button.isDown());
        EXPECT_TRUE(button.updatesEnabled());
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kPatienceMs));
    }
}

// A release away from the button clicks nothing and leaves it drawn up, with its updates on.
TEST(PushButton, ReleaseOutsideClicksNothing) {
    PushButton button("Calculate");
    button.resize(100, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, kPatienceMs));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(button.isDown());
    EXPECT_TRUE(button.updatesEnabled());
}
