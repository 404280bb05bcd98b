/*
 * Gives each test a frame over a working folder stocked with the data files: start builds the
 * frame with the about and sketch forms, and the other helpers add, lay out, activate and close
 * analysis windows and check the boxes and beeps recorded by the environment's message service.
 */
#include "support/FrameFixture.h"

#include "app/ui/AnalysisWindow.h"
#include "app/ui/SttForm.h"
#include "support/Patience.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

// clock_ is built from this time, so every test sees the same now.
const QDateTime FrameFixture::kNow(QDate(2026, 12, 14), QTime(9, 5, 7));

void FrameFixture::SetUp() {
    // The sandbox's working folder is filled before any test calls start.
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, env_.sandbox.work() + "/" + name);
}

void FrameFixture::TearDown() {
    frame_.reset();
}

void FrameFixture::start(Edition e) {
    setEdition(e);
    // The old frame goes before the new one is built, so at most one frame exists at a time.
    frame_.reset();
    frame_ = std::make_unique<TMainForm>();
    about_ = std::make_unique<TAboutBox>();
    sketch_ = std::make_unique<TGraForm>();
    frame_->show();
}

void FrameFixture::addWindow(AnalysisWindow* window, const QString& name) {
    frame_->addAnalysisWindow(window);
    window->setWindowTitle(name);
    window->display_name = name;
}

void FrameFixture::addAtFrameSize(AnalysisWindow* window, QSize frameSize) {
    // Leaving a maximised or full-screen state lets the resize to frameSize take hold.
    frame_->setWindowState(Qt::WindowNoState);
    frame_->resize(frameSize);
    addWindow(window, "RAMP1");
    waitUntilLaidOut(window, frameSize);
}

void FrameFixture::waitUntilLaidOut(QWidget* window, QSize frameSize) {
    // Done when the frame has its size and the window is as wide as the MDI area's viewport; the
    // remaining posted events are then processed.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return frame_->size() == frameSize &&
               window->width() == frame_->mdiArea()->viewport()->width();
    }));
    QCoreApplication::processEvents();
}

void FrameFixture::activateFrame() {
    frame_->activateWindow();
    // Boxes and beeps from activation are cleared so a test counts only its own.
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame_.get(), kPatienceMs));
    env_.messages.boxes.clear();
    env_.messages.beeps.clear();
}

bool FrameFixture::closeWindow(QWidget* window) {
    // The window must sit in the MDI area, whose subwindow is its parent; closing that runs the
    // close prompt and gives false when it is refused.
    return qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
}

bool FrameFixture::closeAnswering(QWidget* window, std::optional<platform::Answer> answer,
                                  const QString& prompt) {
    // Without an answer the script is left as it is, so an unexpected prompt gets the default
    // answer and is counted as unscripted.
    if (answer)
        env_.messages.script = {*answer};
    const bool closed = closeWindow(window);
    EXPECT_EQ(env_.messages.boxes.size(), answer ? 1u : 0u);
    // Details are read only when there is exactly one box, so boxes[0] exists.
    if (answer && env_.messages.boxes.size() == 1) {
        EXPECT_EQ(env_.messages.boxes[0].text, prompt);
        EXPECT_EQ(env_.messages.boxes[0].caption, "ZEB RAMP");
        EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::None);
        EXPECT_EQ(env_.messages.boxes[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Exclamation});
    }
    return closed;
}

void FrameFixture::expectOpenRefused(const QString& path) {
    QFile file(path);
    // An unreadable file is compared as empty bytes before and after.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const RecentList recentBefore = frame_->file_history;
    env_.messages.boxes.clear();
    env_.messages.beeps.clear();
    TStartForm startDialog;
    // Set to 1 so the check below can see it come back as 0.
    startDialog.open_ok = 1;
    // The open dialog answers with this path.
    dialogs_.answers = {path};
    frame_->FileOpen();
    EXPECT_EQ(frame_->MDIChildCount(), 0);
    EXPECT_EQ(startDialog.open_ok, 0);
    EXPECT_EQ(frame_->file_history, recentBefore);
    QFile after(path);
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), bytes);
    EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Stop});
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    const auto& box = env_.messages.boxes[0];
    EXPECT_EQ(box.icon, platform::Icon::Stop);
    if (isEnglish()) {
        EXPECT_EQ(box.text, "Can't find file or File is unknown type!");
        EXPECT_EQ(box.caption, "ERROR");
    } else {
        EXPECT_EQ(box.text, "檔案格式錯誤，無法開啟");
        EXPECT_EQ(box.caption, "錯誤訊息視窗");
    }
}
