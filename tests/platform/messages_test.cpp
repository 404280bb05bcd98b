/*
 * Checks the platform message layer in two ways. A ScopedRecordingMessages double, active for one
 * test's scope, answers boxes from its script and records each box and beep. guarded turns
 * whatever its function throws into one Stop box under the title given to setApplicationTitle. A
 * real box, closed by a timer as soon as it shows, must be wide enough for its caption.
 */
#include "platform/Errors.h"
#include "support/RecordingMessages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, RecordingDoubleAnswersFromItsScriptAndCountsTheRest) {
    ScopedRecordingMessages rec;
    // The script holds one answer, so the first box takes No. The second finds the script empty,
    // gets Yes and is counted as unscripted.
    rec.script = {Answer::No};
    EXPECT_EQ(messages().messageBox("a", "Warning", Icon::Question, Buttons::YesNo), Answer::No);
    EXPECT_EQ(messages().messageBox("b", "Warning", Icon::Question, Buttons::YesNo), Answer::Yes);
    messages().beep(Beep::Exclamation);
    // Beeps are recorded apart from boxes, so there are two boxes but only one beep.
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[1].text, "b");
    EXPECT_EQ(rec.unscripted, 1);
    EXPECT_EQ(rec.beeps, std::vector<Beep>{Beep::Exclamation});
}

TEST(Messages, GuardedHandlerShowsTheExceptionUnderTheApplicationTitle) {
    ScopedRecordingMessages rec;
    setApplicationTitle("ZEB-Tessaro");
    guarded([] { throw ConversionError("'abc' is not a valid floating point value"); });
    // A thrown value that is not an exception still yields a box, with an empty text, as the
    // checks below show.
    guarded([] { throw 42; });
    ASSERT_EQ(rec.boxes.size(), 2u);
    // The handler adds a full stop to the exception's message.
    EXPECT_EQ(rec.boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(rec.boxes[0].caption, "ZEB-Tessaro");
    EXPECT_EQ(rec.boxes[0].icon, Icon::Stop);
    EXPECT_EQ(rec.boxes[1].text, "");
}

namespace {

// Shows a real box with a one-character text, clicks its button as soon as it is up and returns
// the width it had.
int realBoxWidth(const QString& caption) {
    int width = 0;
    // A zero-delay timer fires only once the event loop runs, here inside the modal loop that
    // messageBox starts below, so the box is already visible. Clicking Ok ends that loop. width
    // stays 0 if no visible box is found.
    QTimer::singleShot(0, [&width] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                width = box->width();
                box->button(QMessageBox::Ok)->click();
            }
    });
    messages().messageBox("1", caption, Icon::None, Buttons::Ok);
    return width;
}

} // namespace

TEST(Messages, RealBoxIsWideEnoughForItsCaption) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // The least any title bar takes beside its caption: an icon and three buttons.
    const int titleBarButtons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    for (const char* caption : {"錯誤訊息視窗", "警告訊息視窗", "ZEB RAMP", "Warning"}) {
        SCOPED_TRACE(caption);
        EXPECT_GE(realBoxWidth(caption),
                  QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarButtons);
    }
    // Comparing with a one-character caption shows the width follows the caption instead of being
    // a fixed minimum that happens to be wide enough.
    EXPECT_GT(realBoxWidth("錯誤訊息視窗"), realBoxWidth("W"));
}
