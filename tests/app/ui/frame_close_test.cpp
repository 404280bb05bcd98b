// Closing the frame with real analysis windows open: each is asked once, whichever one the window
// system holds active when the close starts.
#include "platform/Edit.h"
#include "support/OnRampFixture.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using platform::Answer;

namespace {

class FrameCloseTest : public OnRampFixture {
protected:
    // An entry whose file is missing: the close write would leave the file empty.
    static constexpr char kRecentList[] = "/nowhere/gone.KEB??";

    QByteArray recentFile() const {
        QFile file(env_.sandbox.work() + "/kebfile.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QStringList openCaptions() const {
        QStringList captions;
        for (QMdiSubWindow* child : frame_->mdiArea()->subWindowList())
            captions << child->windowTitle();
        return captions;
    }
};

void modify(TChiForm* window) {
    platform::Edit* edit = window->findChild<platform::Edit*>("edt_anaman");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_5);
}

} // namespace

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
    env_.messages.script = {Answer::No};

    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(frame_->open_child_count, 0);
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(recentFile(), "");
}
