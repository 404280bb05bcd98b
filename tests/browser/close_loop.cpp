// Open, type, close with No, again and again, with the real engine loading each report while the
// window goes: closing must never touch a window, page or view that is already gone.
// TESSARO_CLOSE_CYCLES sets the number of cycles (a long run by hand under a sanitizer build).
#include "support/OnRampFixture.h"
#include "support/Patience.h"

#include "platform/Edit.h"

#include <QPointer>
#include <QTest>

namespace {

// A person takes a moment to answer; the engine keeps loading meanwhile, as it does while the
// real box waits in its own event loop.
class SlowAnswers : public platform::RecordingMessages {
public:
    int thinkMs = 0;
    platform::Answer messageBox(const QString& text, const QString& caption, platform::Icon icon,
                                platform::Buttons buttons) override {
        QTest::qWait(thinkMs);
        return RecordingMessages::messageBox(text, caption, icon, buttons);
    }
};

class CloseLoopTest : public OnRampFixture {
protected:
    void SetUp() override {
        OnRampFixture::SetUp();
        platform::setMessages(&answers_);
    }
    void TearDown() override {
        OnRampFixture::TearDown();
        platform::setMessages(&env_.messages);
    }
    SlowAnswers answers_;
};

TEST_F(CloseLoopTest, ClosingWithNoWhileTheReportLoadsEndsTheWindowCleanly) {
    const int cycles = qEnvironmentVariableIntValue("TESSARO_CLOSE_CYCLES");
    start(Edition::English);
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get(), kPatienceMs));
    for (int i = 0; i < (cycles > 0 ? cycles : 20); ++i) {
        SCOPED_TRACE(i);
        QPointer<TChiForm> window = open("RAMP1");
        platform::Edit* flow = window->medt_fflow;
        flow->setFocus();
        flow->selectAll();
        QTest::keyClicks(flow, QString::number(1000 + 37 * i));
        QTest::keyClick(flow, Qt::Key_Return);
        // Close at different points of the page's loading, from at once to after it is done.
        QTest::qWait(i % 6 * 9);
        answers_.thinkMs = i % 4 * 5;
        answers_.script = {platform::Answer::No};
        ASSERT_TRUE(closeWindow(window));
        EXPECT_EQ(answers_.boxes.size(), size_t(i + 1)) << "one prompt per close";
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, kPatienceMs));
    }
    EXPECT_EQ(frame_->MDIChildCount(), 0);
}

} // namespace
