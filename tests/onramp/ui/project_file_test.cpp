// Saving, opening and exporting on-ramp cases through the frame's commands, with the dialogs
// answered by the recording file-dialog service.
#include "app/core/ProjectFile.h"
#include "app/ui/SttForm.h"
#include "platform/CodePage.h"
#include "platform/ConversionError.h"
#include "platform/Edit.h"
#include "platform/FileDialogs.h"
#include "platform/UpDown.h"
#include "support/FullDisk.h"
#include "support/OddFiles.h"
#include "support/OnRampFixture.h"
#include "support/Patience.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>
#include <optional>

using platform::Answer;

namespace {

class ProjectFileTest : public OnRampFixture {
protected:
    // Decodes the file from code page 950 and requires a final CRLF. It is chopped before
    // splitting, so the list has no empty last element and a 43-line file gives 43 entries.
    QStringList linesOf(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString text = platform::cp950::decode(file.readAll());
        EXPECT_TRUE(text.endsWith("\r\n"));
        text.chop(2);
        return text.split("\r\n");
    }
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // "(no file)" makes a missing or unreadable file fail byte comparisons with a readable
        // value.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // Gives nullptr when the active window is not a TChiForm.
    TChiForm* activeCase() { return qobject_cast<TChiForm*>(frame_->activeAnalysisWindow()); }
    QString path(const QString& name) { return env_.sandbox.work() + "/" + name; }
    // A folder made in the home folder.
    QString homeFolder(const QString& name) {
        const QString folder = env_.sandbox.root() + "/" + name;
        // mkpath also succeeds when the folder already exists.
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
    void activate(QWidget* window) {
        // Analysis windows live in QMdiSubWindows, so the window's parent is the sub-window to
        // activate.
        frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    }
};

} // namespace

TEST_F(ProjectFileTest, ANewCaseIsSavedLineByLine) {
    start();
    TChiForm* w = open("RAMP1");
    // A new case has no path, so FileSave asks, proposing the window name with .KEB.
    dialogs_.answers = {path("case.KEB")};
    EXPECT_TRUE(frame_->FileSave());
    EXPECT_EQ(dialogs_.presets, std::vector<QString>{"RAMP1.KEB"});
    const QStringList lines = linesOf(path("case.KEB"));
    ASSERT_EQ(lines.size(), 43);
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[1], "進口匝道和匝道匯流區運轉分析");
    EXPECT_EQ(lines[2], "???");
    EXPECT_EQ(lines[3], "???");
    EXPECT_EQ(lines[4], "2026/12/14");
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(lines[i], "???") << i;
    EXPECT_EQ(lines.mid(10, 6), (QStringList{"???", "2", "0", "0", "0.90", "0.9"}));
    EXPECT_EQ(lines[36], " 0.000") << "the V/C keeps its leading blank";
    EXPECT_EQ(lines.mid(40), (QStringList{"2  ", "0  ", "2  "}));

    EXPECT_EQ(w->windowTitle(), path("case.KEB"));
    EXPECT_EQ(w->display_name, path("case.KEB"));
    EXPECT_EQ(w->dirty, 0);
    EXPECT_FALSE(frame_->sbtn_save->isEnabled());

    // Saving again goes to the same file without asking.
    w->medt_vfp15->setText("3000");
    EXPECT_TRUE(frame_->FileSave());
    EXPECT_EQ(dialogs_.presets.size(), 1u);
    EXPECT_EQ(linesOf(path("case.KEB"))[16], "3000");
}

TEST_F(ProjectFileTest, RequiredInputsAndACancelledDialog) {
    start();
    TChiForm* w = open("RAMP1");
    w->edt_rate->setText("");
    // An empty required input stops the save with a box before any dialog is shown.
    EXPECT_FALSE(frame_->FileSave());
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "請輸入數值");
    EXPECT_EQ(env_.messages.boxes[0].caption, "警告訊息視窗");
    EXPECT_TRUE(dialogs_.presets.empty());

    w->edt_rate->setText("85");
    EXPECT_FALSE(frame_->FileSave()); // the dialog is cancelled: no answer scripted
    // A cancel leaves the case dirty and without a path.
    EXPECT_EQ(w->dirty, 1);
    EXPECT_EQ(w->file_path, "");

    setEdition(Edition::English);
    w->edt_rate->setText("");
    // The English Save As and Save word the same refusal differently, so both texts are checked.
    frame_->FileSaveAs();
    EXPECT_EQ(env_.messages.boxes.back().text, "Please enter value!");
    frame_->FileSave();
    EXPECT_EQ(env_.messages.boxes.back().text, "Please input value!");
}

TEST_F(ProjectFileTest, TheSaveDialogStartsBesideTheCaseElseWhereAFileWasLastChosen) {
    start();
    const QString home = env_.sandbox.root();
    const QString cases = homeFolder("cases");
    const QString other = homeFolder("other");
    TChiForm* first = open("RAMP1");
    frame_->FileSaveAs(); // cancelled: no file chosen yet in this run
    dialogs_.answers = {cases + "/first.KEB"};
    frame_->FileSaveAs();
    ASSERT_TRUE(QFile::copy(cases + "/first.KEB", other + "/opened.KEB"));
    dialogs_.answers = {other + "/opened.KEB"};
    frame_->FileOpen();
    frame_->FileSaveAs(); // the opened case, whose caption is its bare file name
    activate(first);
    frame_->FileSaveAs(); // a saved case, while a file was chosen elsewhere since
    open("RAMP2");
    frame_->FileSaveAs();
    // Both first dialogs start at home because no file has been chosen. The opened case's dialog
    // starts in other, where it lives. The first case, saved in cases, starts beside itself even
    // though other was chosen since. The new RAMP2 starts where a file was last chosen, other.
    EXPECT_EQ(dialogs_.saveStartFolders, (std::vector<QString>{home, home, other, cases, other}));
    // presets also records the open dialog, so index 3 is the opened case's save, whose preset
    // adds .KEB to its caption.
    EXPECT_EQ(dialogs_.presets[3], "opened.KEB.KEB");
}

TEST_F(ProjectFileTest, ASavedCaseOpensAsItWasSavedAndClean) {
    start();
    TChiForm* w = open("RAMP1");
    w->panel_title->setText("A B");
    w->edt_anaman->setText("王 小明");
    w->edt_lannum->setText("3");
    w->edt_small_percent->setText("43");
    w->edt_heavy_percent->setText("0");
    w->medt_vfp15->setText("3000");
    w->medt_vrp15->setText("800");
    w->edt_vfPHF->setText("0.28");
    w->edt_vfpcu->setText("1.55");
    w->cbo_lev->setCurrentIndex(3);
    w->cbo_limit->setCurrentIndex(0);
    w->Calculate();
    dialogs_.answers = {path("case.KEB")};
    ASSERT_TRUE(frame_->FileSave());

    frame_->is_opening = 1;
    // Opening makes a new window titled with the bare file name and stores that name as the
    // frame's last file.
    ASSERT_TRUE(frame_->OpenProjectFile(path("case.KEB")));
    TChiForm* opened = activeCase();
    ASSERT_NE(opened, w);
    EXPECT_EQ(opened->windowTitle(), "case.KEB");
    EXPECT_EQ(opened->file_path, path("case.KEB"));
    EXPECT_EQ(frame_->last_file_name, "case.KEB");
    // The blanks in the title and analyst name do not survive the round trip: "A B" comes back as
    // "AB".
    EXPECT_EQ(opened->panel_title->text(), "AB");
    EXPECT_EQ(opened->edt_anaman->text(), "王小明");
    EXPECT_EQ(opened->edt_compan->text(), "");
    // kNow is the fixture's fixed time, so the saved date is that day's.
    EXPECT_EQ(opened->DateTimePicker->date(), kNow.date());
    // Up-down positions are rebuilt from the texts: 3 lanes, 0.28 as 28, 1.55 as 16.
    EXPECT_EQ(opened->UD_lannum->Position(), 3);
    EXPECT_EQ(opened->UD_vfPHF->Position(), 28);
    EXPECT_EQ(opened->UD_vfpcu->Position(), 16);
    // Index 3 of the level list is D, and index 0 of the limit list is 80.
    EXPECT_EQ(opened->cbo_lev->currentText(), "D");
    EXPECT_EQ(opened->cbo_limit->currentText(), "80");
    // The opened results equal those calculated before the save.
    EXPECT_EQ(opened->lab_check->text(), w->lab_check->text());
    EXPECT_EQ(opened->lab_levshow->text(), w->lab_levshow->text());
    EXPECT_FALSE(frame_->sbtn_save->isEnabled());
    // No edit counts as modified and the save button is off, so closing asks nothing.
    for (platform::Edit* edit : opened->editingEdits())
        EXPECT_FALSE(edit->Modified()) << edit->objectName().toStdString();
    // Nothing changed, so it closes without a question.
    env_.messages.boxes.clear();
    EXPECT_TRUE(closeWindow(opened));
    EXPECT_TRUE(env_.messages.boxes.empty());
}

TEST_F(ProjectFileTest, ReadingTakesTokensWhateverTheLines) {
    start();
    TChiForm* w = open("RAMP1");
    dialogs_.answers = {path("case.KEB")};
    ASSERT_TRUE(frame_->FileSave());
    QFile saved(path("case.KEB"));
    saved.open(QIODevice::ReadOnly);
    // simplified() turns every run of whitespace into one blank, so splitting gives the 43 tokens
    // whatever the line breaks.
    QList<QByteArray> tokens = saved.readAll().simplified().split(' ');
    ASSERT_EQ(tokens.size(), 43);
    tokens[23] = "0.5"; // the first copy of fp; the second one counts
    // Token 14 is the main-line factor: 0.55 reopens as position 55.
    tokens[14] = "0.55";
    QFile rewrapped(path("wrapped.KEB"));
    rewrapped.open(QIODevice::WriteOnly);
    // The rewrite mixes three-blank runs, a blank line and tabs, and has no CRLF at all; the
    // reader must still find all 43 tokens.
    rewrapped.write(tokens.mid(0, 20).join("   ") + "\n\n" + tokens.mid(20).join("\t"));
    rewrapped.close();
    ASSERT_TRUE(frame_->OpenProjectFile(path("wrapped.KEB")));
    TChiForm* opened = activeCase();
    EXPECT_EQ(opened->edt_vffp->text(), "1.0");
    EXPECT_EQ(opened->UD_vfPHF->Position(), 55);
    EXPECT_NE(opened, w);
}

TEST_F(ProjectFileTest, OpenRefusals) {
    start();
    EXPECT_FALSE(frame_->OpenProjectFile(path("missing.KEB")));
    // A missing file gives one box and a Stop beep.
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "檔案不存在，無法開啟");
    EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Stop});

    TStartForm startDialog;
    // A file holding only "0" is too short to be a case; the lower-case .keb name is still opened
    // and then refused for its format.
    env_.sandbox.write("work/case.keb", "0");
    dialogs_.answers = {path("case.keb")};
    startDialog.open_ok = 1;
    frame_->FileOpen();
    EXPECT_EQ(env_.messages.boxes.back().text, "檔案格式錯誤，無法開啟");
    // FileOpen clears the start dialog's open_ok both for a refused file and for a cancel, while
    // is_opening stays 1.
    EXPECT_EQ(startDialog.open_ok, 0);
    EXPECT_EQ(frame_->is_opening, 1);
    startDialog.open_ok = 1;
    frame_->FileOpen(); // cancelled
    EXPECT_EQ(startDialog.open_ok, 0);
}

TEST_F(ProjectFileTest, TheClosePromptSavesOnYes) {
    start();
    TChiForm* w = open("RAMP1");
    // design_changed makes closing ask; Yes saves through the save dialog before the window
    // closes.
    w->design_changed = 1;
    env_.messages.script = {Answer::Yes};
    dialogs_.answers = {path("kept.KEB")};
    EXPECT_TRUE(closeWindow(w));
    EXPECT_TRUE(QFile::exists(path("kept.KEB")));
}

TEST_F(ProjectFileTest, AFailedWriteIsReportedAndKeepsTheCaseUnsaved) {
    start();
    TChiForm* w = open("RAMP1");
    w->design_changed = 1;
    env_.messages.script = {Answer::Yes};
    dialogs_.answers = {path("no/such/folder/case.KEB")};
    // The folder does not exist, so the write fails. The second box is the Stop error after the
    // close question, closing returns false and the case stays dirty.
    EXPECT_FALSE(closeWindow(w));
    ASSERT_EQ(env_.messages.boxes.size(), 2u);
    EXPECT_EQ(env_.messages.boxes[1].icon, platform::Icon::Stop);
    EXPECT_TRUE(env_.messages.boxes[1].text.startsWith("專案檔無法寫入"));
    EXPECT_EQ(w->dirty, 1);
}

TEST_F(ProjectFileTest, ASaveOnAFullDiskKeepsTheOldFileNameAndState) {
    const QByteArray oldBytes = "0\r\nthe case saved before\r\n";
    enum Command { Save, SaveAsNew, SaveAsOther };
    const struct {
        const char* name;
        Command command;
        bool targetExists;
    } cases[] = {
        {"save over the case's own file", Save, true},
        {"save as a new file", SaveAsNew, false},
        {"save as over another file", SaveAsOther, true},
    };
    // Each command runs after a fresh start. For Save, the path and title are set directly, so
    // FileSave writes without a dialog. The two Save As cases go through the dialog to a target
    // that is either new or already holds oldBytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        TChiForm* w = open("RAMP1");
        const QString target = path("target.KEB");
        QFile::remove(target);
        if (c.targetExists)
            env_.sandbox.write("work/target.KEB", oldBytes);
        if (c.command == Save) {
            w->file_path = target;
            w->setWindowTitle("target.KEB");
        }
        const QString pathBefore = w->file_path;
        const QString captionBefore = w->windowTitle();
        const RecentList recentBefore = frame_->file_history;
        w->MarkDirty();
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        {
            // The full disk lasts only through the command, so the checks below read and list
            // files normally.
            ScopedFullDisk fullDisk;
            if (c.command == Save) {
                EXPECT_FALSE(frame_->FileSave());
            } else {
                dialogs_.answers = {target};
                frame_->FileSaveAs();
            }
        }
        // A failed save leaves the old bytes untouched, or no file where there was none.
        if (c.targetExists)
            EXPECT_EQ(bytesOf(target), oldBytes);
        else
            EXPECT_FALSE(QFile::exists(target));
        // The pattern target.KEB* matches any file whose name starts with the target's, so an
        // extra file left beside it would raise the count.
        EXPECT_EQ(QDir(env_.sandbox.work()).entryList({"target.KEB*"}, QDir::Files).size(),
                  c.targetExists ? 1 : 0)
            << "no temporary file is left";
        EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Stop});
        ASSERT_EQ(env_.messages.boxes.size(), 1u);
        EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Stop);
        EXPECT_EQ(env_.messages.boxes[0].caption, "錯誤訊息視窗");
        EXPECT_EQ(env_.messages.boxes[0].text, "專案檔無法寫入：\n" + target);
        // The case stays dirty and savable, and its path, caption and recent list are the ones
        // from before the command.
        EXPECT_EQ(w->dirty, 1);
        EXPECT_TRUE(frame_->sbtn_save->isEnabled());
        EXPECT_TRUE(frame_->FileSaveItem->isEnabled());
        EXPECT_EQ(w->file_path, pathBefore);
        EXPECT_EQ(w->windowTitle(), captionBefore);
        EXPECT_EQ(frame_->file_history, recentBefore);
    }
}

TEST_F(ProjectFileTest, AFileThatIsNoCaseOpensNothingAndIsNoRecentProject) {
    start();
    open("RAMP1");
    dialogs_.answers = {path("good.KEB")};
    ASSERT_TRUE(frame_->FileSave());
    const QList<QByteArray> good = bytesOf(path("good.KEB")).simplified().split(' ');
    ASSERT_EQ(good.size(), 43);
    // Every bad file is the good save's 43 tokens with one change, joined with CRLF, so only that
    // change can cause the refusal.
    const auto with = [&](int token, const QByteArray& text) {
        QList<QByteArray> tokens = good;
        tokens[token] = text;
        return tokens.join("\r\n");
    };
    // Tokens 40–42 are the combo indices, 14 the factor and 4 the date. "one token short" drops
    // the last of the 43, and the 10 MB token is 10 << 20 = 10,485,760 sevens.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"wrong kind", with(0, "2")},
        {"one token short", good.mid(0, 42).join("\r\n")},
        {"a letter in a combo index", with(41, "O")},
        {"a design letter before its list", with(40, "-1")},
        {"a speed limit past its list", with(42, "4")},
        {"a decimal comma", with(14, "0,9")},
        {"a bad date", with(4, "2011/2/29")},
        {"empty", ""},
        {"blanks only", "  \r\n\t\v\f "},
        {"binary junk", QByteArray("\x00\x9f\xff\x01\x80junk\x00", 11)},
        {"a byte-order mark", "\xEF\xBB\xBF" + good.join("\r\n")},
        {"a 10 MB token", with(1, QByteArray(10 << 20, '7'))},
    };
    // start() restarts the application in each edition before all the cases run.
    for (const Edition edition : {Edition::Chinese, Edition::English}) {
        start(edition);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edition == Edition::English ? " (en)" : ""));
            env_.sandbox.write("work/bad.KEB", c.bytes);
            expectOpenRefused(path("bad.KEB"));
        }
    }
}

TEST_F(ProjectFileTest, WhatIsNoSmallFileIsRefusedAtOnce) {
    start();
    // The three inputs are a fifo, a link to a device that never ends, and a gigabyte file that
    // starts like a case.
    makeFifo(path("fifo.KEB"));
    makeLinkToDevZero(path("x.KEB"));
    makeGigabyteFile(path("huge.KEB"), "0\r\n");
    for (const char* name : {"fifo.KEB", "x.KEB", "huge.KEB"}) {
        SCOPED_TRACE(name);
        env_.messages.boxes.clear();
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(frame_->OpenProjectFile(path(name)));
        // The 2000 ms bound means opening cannot wait for a writer on the fifo or read the large
        // inputs through, and no window may stay open.
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(frame_->MDIChildCount(), 0);
        ASSERT_EQ(env_.messages.boxes.size(), 1u);
        EXPECT_EQ(env_.messages.boxes[0].text, "檔案格式錯誤，無法開啟");
    }
}

TEST_F(ProjectFileTest, ALonePointOrAControlCharacterNeverReachesAFile) {
    start();
    TChiForm* w = open("RAMP1");
    // The analyst name holds vertical-tab and form-feed characters, and the rate is a lone point.
    w->edt_anaman->setText("Li\vn\f");
    w->medt_vfp15->setText(".");
    dialogs_.answers = {path("case.KEB")};
    EXPECT_FALSE(frame_->FileSave());
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    // The lone point is refused with the rate's own prompt and an Exclamation beep before any
    // dialog, and no file is written.
    EXPECT_EQ(env_.messages.boxes[0].text, "輸入主線尖峰15分鐘流率");
    EXPECT_EQ(env_.messages.boxes[0].caption, "警告訊息視窗");
    EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Exclamation});
    EXPECT_TRUE(dialogs_.presets.empty());
    EXPECT_FALSE(QFile::exists(path("case.KEB")));

    // A point still being typed is checked as leaving the field would check it: the save ends.
    w->medt_vfp15->setText("0");
    frame_->activateWindow();
    // The frame must be the active window so the typed point reaches edt_vffw. That field must
    // keep the focus for the save to see a field still being edited.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get(), kPatienceMs));
    w->edt_vffw->setFocus();
    w->edt_vffw->selectAll();
    QTest::keyClicks(w->edt_vffw, ".");
    ASSERT_EQ(QApplication::focusWidget(), w->edt_vffw);
    env_.messages.boxes.clear();
    EXPECT_FALSE(frame_->FileSave());
    // The save checks the field as leaving it would, and stops at this message.
    EXPECT_EQ(env_.messages.boxTexts(), QStringList{"'.' is not a valid floating point value."});
    EXPECT_FALSE(QFile::exists(path("case.KEB")));

    w->edt_vffw->setText("1.0");
    EXPECT_TRUE(frame_->FileSave());
    EXPECT_EQ(linesOf(path("case.KEB"))[2], "Lin");
}

TEST_F(ProjectFileTest,
       ExportProposesTheCaseNameBesideTheCaseElseWhereAFileWasLastChosenElseAtHome) {
    start();
    const QString home = env_.sandbox.root();
    const QString cases = homeFolder("cases");
    const QString exports = homeFolder("exports");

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
    // The last sub-window is the one the open just created.
    activate(frame_->mdiArea()->subWindowList().back()->widget());
    frame_->FileOutItemClick(); // the opened case, whose caption is its bare file name

    // Exports propose the case name with .htm: the window name for new cases, and the file's base
    // name for north.KEB, whose caption is a full path. The Save As proposes RAMP2.KEB and the
    // open dialog "*.KEB".
    EXPECT_EQ(dialogs_.presets,
              (std::vector<QString>{"RAMP1.htm", "RAMP1.htm", "RAMP2.htm", "RAMP2.KEB", "north.htm",
                                    "*.KEB", "RAMP1.htm", "north.htm"}));
    // Start folders are home until a file is chosen, then exports, which the Save As shares. Next
    // comes cases for the saved case beside its file. Finally cases again, the folder the open
    // chose, for both the new first case and the opened one. The open dialog adds no entry here.
    EXPECT_EQ(dialogs_.saveStartFolders,
              (std::vector<QString>{home, home, exports, exports, cases, cases, cases}));
    EXPECT_TRUE(QFile::exists(exports + "/first.htm"));
    EXPECT_TRUE(QFile::exists(exports + "/second.htm"));
    EXPECT_EQ(second->windowTitle(), cases + "/north.KEB");
}

// A failed export names its target and leaves neither a file there nor its folder as the place the
// next dialog starts; the folder of the export that worked before stays.
TEST_F(ProjectFileTest, AnExportThatCannotBeWrittenIsReportedAndItsFolderNotRemembered) {
    const struct {
        const char* name;
        Edition edition;
        bool fullDisk; // else the folder does not exist
        QString caption;
        QString message;
    } cases[] = {
        {"no such folder", Edition::Chinese, false, "錯誤訊息視窗", "報表無法輸出到檔案：\n"},
        {"full disk", Edition::Chinese, true, "錯誤訊息視窗", "報表無法輸出到檔案：\n"},
        {"no such folder", Edition::English, false, "ERROR",
         "The report cannot be exported to the file:\n"},
        {"full disk", Edition::English, true, "ERROR",
         "The report cannot be exported to the file:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.edition);
        open("RAMP1");
        const QString exports = homeFolder("exports");
        dialogs_.answers = {exports + "/first.htm"};
        frame_->FileOutItemClick();
        ASSERT_TRUE(QFile::exists(exports + "/first.htm"));

        // The full-disk cases write into a real folder, the others into one that does not exist
        // under the root.
        const QString folder =
            c.fullDisk ? homeFolder("full") : env_.sandbox.root() + "/no/such/folder";
        const QString target = folder + "/second.htm";
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        dialogs_.answers = {target};
        {
            // optional sets the full disk only in the full-disk cases and still ends it at the
            // block's close, before the checks.
            std::optional<ScopedFullDisk> fullDisk;
            if (c.fullDisk)
                fullDisk.emplace();
            frame_->FileOutItemClick();
        }
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << "not even a temporary file";
        EXPECT_EQ(env_.messages.beeps, std::vector{platform::Beep::Stop});
        ASSERT_EQ(env_.messages.boxes.size(), 1u);
        EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Stop);
        EXPECT_EQ(env_.messages.boxes[0].caption, c.caption);
        EXPECT_EQ(env_.messages.boxes[0].text, c.message + target);

        // A cancelled dialog still records where it started: the folder of the earlier successful
        // export, not the failed one.
        frame_->FileOutItemClick(); // cancelled
        EXPECT_EQ(dialogs_.saveStartFolders.back(), exports);
    }
}

// The page as the window shows it, up to the logo's address, and the same with the code page named.
TEST_F(ProjectFileTest, TheExportedCopyNamesItsCodePageAndThePageShownStaysWithout) {
    // The escaped bytes are the same in both prefixes; the exported one differs only by the meta
    // element naming big5 after <html>.
    const QByteArray shownStart = "<html><style>table{font:12pt \xBC\xD0\xB7\xA2\xC5\xE9}</style>"
                                  "<body><img id=\"layer\" src=\"";
    const QByteArray exportedStart =
        "<html><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big5\">"
        "<style>table{font:12pt \xBC\xD0\xB7\xA2\xC5\xE9}</style><body><img id=\"layer\" src=\"";
    // Both editions must give these same prefixes.
    for (const Edition edition : {Edition::Chinese, Edition::English}) {
        SCOPED_TRACE(int(edition));
        start(edition);
        TChiForm* w = open("RAMP1");
        const QString target = env_.sandbox.root() + "/RAMP1.htm";
        dialogs_.answers = {target};
        frame_->FileOutItemClick();

        // report_path is the page the window shows, and the file at target is its exported copy.
        const QByteArray shown = bytesOf(w->report_path);
        const QByteArray exported = bytesOf(target);
        EXPECT_TRUE(shown.startsWith(shownStart)) << shown.left(120).toStdString();
        EXPECT_TRUE(exported.startsWith(exportedStart)) << exported.left(120).toStdString();
        // Past the code page, the copy is the page's own bytes.
        EXPECT_EQ(exported.mid(exportedStart.size()), shown.mid(shownStart.size()));
    }
}
