/*
 * Copies the data files into the sandbox, builds a frame on start, adds on-ramp windows under the
 * name given and closes one through its MDI subwindow.
 */
#include "support/OnRampFixture.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>

const QDateTime OnRampFixture::kNow(QDate(2026, 12, 14), QTime(9, 5, 7));

void OnRampFixture::SetUp() {
    for (const QString& name : QDir(TESSARO_DATA_DIR).entryList(QDir::Files))
        QFile::copy(QString(TESSARO_DATA_DIR "/") + name, env_.sandbox.work() + "/" + name);
}

void OnRampFixture::TearDown() {
    frame_.reset();
}

void OnRampFixture::start(Edition e) {
    setEdition(e);
    frame_.reset();
    frame_ = std::make_unique<TMainForm>();
    about_ = std::make_unique<TAboutBox>();
    sketch_ = std::make_unique<TGraForm>();
    frame_->show();
}

// The title and display_name are both set to the name, after the window joins the frame.
TChiForm* OnRampFixture::open(const QString& name) {
    auto* window = new TChiForm;
    frame_->addAnalysisWindow(window);
    window->setWindowTitle(name);
    window->display_name = name;
    return window;
}

// Its subwindow's close gives false when the prompt keeps it open.
bool OnRampFixture::closeWindow(TChiForm* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
}
