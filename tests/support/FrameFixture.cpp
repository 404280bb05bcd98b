#include "support/FrameFixture.h"

#include "app/ui/AnalysisWindow.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

const QDateTime FrameFixture::kNow(QDate(2026, 12, 14), QTime(9, 5, 7));

void FrameFixture::SetUp() {
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, env_.sandbox.work() + "/" + name);
}

void FrameFixture::TearDown() {
    frame_.reset();
}

void FrameFixture::start(Edition e) {
    setEdition(e);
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

void FrameFixture::waitUntilLaidOut(QWidget* window, QSize frameSize) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return frame_->size() == frameSize &&
               window->width() == frame_->mdiArea()->viewport()->width();
    }));
    QCoreApplication::processEvents();
}

bool FrameFixture::closeWindow(QWidget* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
}
