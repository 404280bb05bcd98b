// Closing the frame with real analysis windows open: each is asked once, the active one first,
// whichever one the window system holds active when the close starts.
#include "platform/Edit.h"
#include "support/OnRampFixture.h"
#include "support/RecordingMessages.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using platform::Answer;

namespace {

// Adds helpers that read the recent-list file from the work sandbox and list the open children's
// captions in the area's order.
class FrameCloseTest : public OnRampFixture {
protected:
    // An entry whose file is missing: the close write would leave the file empty.
    static constexpr char kRecentList[] = "/nowhere/gone.KEB??";

    QByteArray recentFile() const {
        QFile file(env_.sandbox.work() + "/kebfile.ini");
        // A file that cannot be opened reads as "(missing)", so it differs from an empty file in
        // the comparisons.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList openCaptions() const {
        QStringList captions;
        for (QMdiSubWindow* child : frame_->mdiArea()->subWindowList())
            captions << child->windowTitle();
        return captions;
    }
};

// Typing a digit into edt_anaman makes the window count as changed, so closing it raises a save
// question.
void modify(TChiForm* window) {
    platform::Edit* edit = window->findChild<platform::Edit*>("edt_anaman");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_5);
}

// Notes which child is active as each question is asked, and cancels it.
class ActiveAtEachQuestion : public platform::RecordingMessages {
public:
    // Answers every question with Cancel and records the caption of the child active at that
    // moment, or an empty string if none is active.
    explicit ActiveAtEachQuestion(QMdiArea* area) : area_(area) {}
    QStringList asked;

    platform::Answer messageBox(const QString& text, const QString& caption, platform::Icon icon,
                                platform::Buttons buttons) override {
        QMdiSubWindow* active = area_->currentSubWindow();
        asked << (active ? active->windowTitle() : QString());
        // Still forwards to the base class, so the box is recorded as usual.
        RecordingMessages::messageBox(text, caption, icon, buttons);
        return Answer::Cancel;
    }

private:
    QMdiArea* area_;
};

} // namespace

// Cancel to every question: each window is asked once, the active one first, then the one active
// before it, and so on; all three stay.
TEST_F(FrameCloseTest, ExitAsksTheActiveWindowFirstThenEachOneActiveBeforeIt) {
    const struct {
        Edition edition;
        std::vector<int> activations; // the last one is active at the exit
        const char* asked;
    } cases[] = {
        {Edition::Chinese, {}, "RAMP3 RAMP2 RAMP1"},
        {Edition::English, {}, "RAMP3 RAMP2 RAMP1"},
        {Edition::Chinese, {1, 0}, "RAMP1 RAMP2 RAMP3"},
        {Edition::English, {2, 0, 1}, "RAMP2 RAMP1 RAMP3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition == Edition::English ? "English" : "Chinese");
        start(c.edition);
        std::vector<TChiForm*> windows;
        for (const char* name : {"RAMP1", "RAMP2", "RAMP3"})
            windows.push_back(open(name));
        for (TChiForm* window : windows)
            modify(window);
        for (int i : c.activations)
            frame_->mdiArea()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(windows[size_t(i)]->parentWidget()));
        // The recorder is installed for this case only and reads the same area the test activates.
        Installed<ActiveAtEachQuestion, platform::setMessages> messages(frame_->mdiArea());

        frame_->FileExit();
        QTest::qWait(0);

        EXPECT_EQ(messages.asked.join(' ').toStdString(), c.asked);
        EXPECT_EQ(openCaptions().size(), 3);
        EXPECT_TRUE(frame_->isVisible());
        // Destroys the frame, so the next case's start builds a fresh one.
        frame_.reset();
    }
}

TEST_F(FrameCloseTest, CancelKeepsOnlyTheModifiedWindowAndAsksOnce) {
    struct Case {
        int modified;
        int active;
    } cases[] = {{1, 0}, {1, 1}, {1, 2}, {0, 2}, {2, 0}};
    const QStringList names{"RAMP1", "RAMP2", "RAMP3"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "modified " << c.modified << ", active " << c.active);
        env_.sandbox.write("work/kebfile.ini", kRecentList);
        start();
        std::vector<TChiForm*> windows;
        for (const QString& name : names)
            windows.push_back(open(name));
        modify(windows[size_t(c.modified)]);
        frame_->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(windows[size_t(c.active)]->parentWidget()));
        env_.messages.boxes.clear();
        env_.messages.script = {Answer::Cancel};

        EXPECT_FALSE(frame_->close());
        QTest::qWait(0);

        ASSERT_EQ(env_.messages.boxes.size(), 1u);
        EXPECT_EQ(env_.messages.boxes[0].text, "您要將變更儲存到" + names[c.modified] + "嗎？");
        EXPECT_EQ(openCaptions(), QStringList{names[c.modified]});
        EXPECT_EQ(frame_->open_child_count, 1);
        EXPECT_TRUE(frame_->isVisible());
        // A cancelled close leaves the recent list file as written. After a completed close the
        // missing entry is dropped and the file ends empty.
        EXPECT_EQ(recentFile(), kRecentList);
        frame_.reset();
    }
}

TEST_F(FrameCloseTest, EndsWhenEveryWindowAgrees) {
    env_.sandbox.write("work/kebfile.ini", kRecentList);
    start();
    TChiForm* modified = open("RAMP1");
    open("RAMP2");
    open("RAMP3");
    modify(modified);
    // No means "don't save", so the close goes on and every window closes.
    env_.messages.script = {Answer::No};

    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(frame_->open_child_count, 0);
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(recentFile(), "");
}
