#include "platform/errors.h"
#include "support/RecordingMessages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, RecordingDoubleAnswersFromItsScriptAndCountsTheRest) {
    ScopedRecordingMessages rec;
    rec.script = {Answer::No};
    EXPECT_EQ(messages().messageBox("a", "Warning", Icon::Question, Buttons::YesNo), Answer::No);
    EXPECT_EQ(messages().messageBox("b", "Warning", Icon::Question, Buttons::YesNo), Answer::Yes);
    messages().beep(Beep::Exclamation);
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[1].text, "b");
    EXPECT_EQ(rec.unscripted, 1);
    EXPECT_EQ(rec.beeps, std::vector<Beep>{Beep::Exclamation});
}

TEST(Messages, GuardedHandlerShowsTheExceptionUnderTheApplicationTitle) {
    ScopedRecordingMessages rec;
    setApplicationTitle("ZEB-Tessaro");
    guarded([] { throw ConversionError("'abc' is not a valid floating point value"); });
    guarded([] { throw 42; });
    ASSERT_EQ(rec.boxes.size(), 2u);
    EXPECT_EQ(rec.boxes[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(rec.boxes[0].caption, "ZEB-Tessaro");
    EXPECT_EQ(rec.boxes[0].icon, Icon::Stop);
    EXPECT_EQ(rec.boxes[1].text, "");
}
