// The frame's export of the active window's report, with the save dialog answered by the recording
// file-dialog service.
#include "support/OnRampFixture.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class ReportExportTest : public OnRampFixture {
protected:
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void activate(QWidget* window) {
        frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    }
};

} // namespace

TEST_F(ReportExportTest, ProposesTheCaseNameBesideTheCaseElseWhereAFileWasLastChosenElseAtHome) {
    start();
    const QString home = env_.sandbox.root();
    const QString cases = home + "/cases";
    const QString exports = home + "/exports";
    QDir().mkpath(cases);
    QDir().mkpath(exports);

    TChiForm* first = open("RAMP1");
    frame_->FileOutItemClick(); // cancelled: no file chosen yet in this run
    dialogs_.answers = {exports + "/first.htm"};
    frame_->FileOutItemClick();
    TChiForm* second = open("RAMP2");
    frame_->FileOutItemClick(); // a new case, after an export chose a folder
    dialogs_.answers = {cases + "/north.KEB"};
    frame_->FileSaveAs();       // the save dialog shares that folder
    frame_->FileOutItemClick(); // a saved case, whose caption is its full path
    dialogs_.answers = {cases + "/north.KEB"};
    frame_->FileOpen();
    activate(first);
    dialogs_.answers = {exports + "/second.htm"};
    frame_->FileOutItemClick(); // a new case, after the open chose a folder
    activate(frame_->mdiArea()->subWindowList().back()->widget());
    frame_->FileOutItemClick(); // the opened case, whose caption is its bare file name

    EXPECT_EQ(dialogs_.presets,
              (std::vector<QString>{"RAMP1.htm", "RAMP1.htm", "RAMP2.htm", "RAMP2.KEB", "north.htm",
                                    "*.KEB", "RAMP1.htm", "north.htm"}));
    EXPECT_EQ(dialogs_.saveStartFolders,
              (std::vector<QString>{home, home, exports, exports, cases, cases, cases}));
    EXPECT_TRUE(QFile::exists(exports + "/first.htm"));
    EXPECT_TRUE(QFile::exists(exports + "/second.htm"));
    EXPECT_EQ(second->windowTitle(), cases + "/north.KEB");
}

// The page as the window shows it, up to the logo's address, and the same with the code page named.
TEST_F(ReportExportTest, TheExportedCopyNamesItsCodePageAndThePageShownStaysWithout) {
    const QByteArray shownStart = "<html><style>table{font:12pt \xBC\xD0\xB7\xA2\xC5\xE9}</style>"
                                  "<body><img id=\"layer\" src=\"";
    const QByteArray exportedStart =
        "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"
        "<style>table{font:12pt \xBC\xD0\xB7\xA2\xC5\xE9}</style><body><img id=\"layer\" src=\"";
    for (const Edition edition : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(int(edition));
        start(edition);
        TChiForm* w = open("RAMP1");
        const QString target = env_.sandbox.root() + "/RAMP1.htm";
        dialogs_.answers = {target};
        frame_->FileOutItemClick();

        const QByteArray shown = bytesOf(w->report_path);
        const QByteArray exported = bytesOf(target);
        EXPECT_TRUE(shown.startsWith(shownStart)) << shown.left(120).toStdString();
        EXPECT_TRUE(exported.startsWith(exportedStart)) << exported.left(120).toStdString();
        // Past the code page, the copy is the page's own bytes.
        EXPECT_EQ(exported.mid(exportedStart.size()), shown.mid(shownStart.size()));
    }
}
