/*
 * Drives the main frame, TMainForm, through start-up, closing and exit under FrameEnvironment,
 * whose recorded message boxes, beeps, display changes and sandbox folders let each test check
 * what the frame did without a user. The frame reads the edition when it is built, so tests call
 * setEdition before constructing a frame; title, which commands exist, the display offer and the
 * hint texts all follow from it. FakeChild and addChild put plain widgets into the frame's MDI
 * area, so the closing rules can be checked without analysis windows. FakeChild lowers the frame's
 * open_child_count only when it accepts a close.
 */
#include "app/core/Edition.h"
#include "app/ui/Main.h"
#include "platform/Errors.h"
#include "platform/Messages.h"
#include "platform/SingleInstance.h"
#include "support/FrameEnvironment.h"
#include "support/Patience.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::Answer;

namespace {

// Mixing in FrameEnvironment gives each test direct access to messages, display, sandbox and
// setEdition.
class MainFormTest : public testing::Test, protected FrameEnvironment {};

// A child window that counts itself out of the frame when it really closes.
class FakeChild : public QWidget {
public:
    // refuses is fixed at construction: a refusing child ignores every close request for its whole
    // life.
    explicit FakeChild(bool refuses) : refuses_(refuses) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (refuses_) {
            // An ignored close leaves the count alone and keeps the subwindow, which is what keeps
            // the frame open in the refusal tests.
            event->ignore();
            return;
        }
        // Lowered only on an accepted close: with three children of which one refuses, two
        // decrements leave open_child_count at 1.
        --MainForm->open_child_count;
        event->accept();
    }

private:
    bool refuses_;
};

QMdiSubWindow* addChild(TMainForm& frame, const QString& caption, bool refuses = false) {
    // WA_DeleteOnClose makes an accepted close delete the subwindow, so afterwards subWindowList
    // holds only the refusing children.
    QMdiSubWindow* sub = frame.mdiArea()->addSubWindow(new FakeChild(refuses));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The caption is what the window menu lists and what the tests look for.
    sub->setWindowTitle(caption);
    sub->show();
    return sub;
}

} // namespace

TEST_F(MainFormTest, StartsWithTheDocumentCommandsHiddenInEachEdition) {
    struct Case {
        Edition edition;
        const char* caption;
        // The print button's x position differs per edition: 245 in the Chinese one, 248 in the
        // English one.
        int printLeft;
        // The English edition leaves these members null rather than hidden, so the check compares
        // the pointers against nullptr.
        bool hasNewAndSetupAndCompare;
        // The export member is the same in both editions, but its object name differs:
        // FileoOutItem in Chinese, FileOutItem in English.
        const char* exportName;
    } cases[] = {{Edition::Chinese, "ZEB研究院-Tessaro", 245, true, "FileoOutItem"},
                 {Edition::English, "ZEB-Tessaro", 248, false, "FileOutItem"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        setEdition(c.edition);
        TMainForm frame;
        EXPECT_EQ(frame.windowTitle(), c.caption);
        EXPECT_EQ(platform::applicationTitle(), c.caption);
        // No other frame holds the guard for this title, so this frame does not end at once.
        EXPECT_FALSE(frame.endsAtOnce());
        // Commands that need an open project start both hidden and disabled.
        for (QAction* hidden :
             {frame.FileSaveItem, frame.FileSaveAsItem, frame.FileClose, frame.FilePreview,
              frame.FilePrintItem, frame.EditMenu->menuAction(), frame.WindowMenu->menuAction()}) {
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
            EXPECT_FALSE(hidden->isEnabled()) << hidden->objectName().toStdString();
        }
        for (QToolButton* off :
             {frame.sbtn_save, frame.sbtn_print, frame.sbtn_undo, frame.sbtn_cut, frame.sbtn_copy,
              frame.sbtn_paste, frame.sbtn_title, frame.sbtn_caste, frame.sbtn_arrange})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        // Only these three buttons start enabled; sbtn_ff starts hidden altogether.
        for (QToolButton* on : {frame.sbtn_new, frame.sbtn_open, frame.sbtn_vbw})
            EXPECT_TRUE(on->isEnabled()) << on->objectName().toStdString();
        EXPECT_TRUE(frame.sbtn_ff->isHidden());
        EXPECT_TRUE(frame.FileOpenItem->isEnabled());
        EXPECT_TRUE(frame.FileExitItem->isEnabled());
        EXPECT_EQ(frame.sbtn_print->x(), c.printLeft);
        EXPECT_EQ(frame.FileNewItem != nullptr, c.hasNewAndSetupAndCompare);
        EXPECT_EQ(frame.FilePrintSetupItem != nullptr, c.hasNewAndSetupAndCompare);
        EXPECT_EQ(frame.Compare != nullptr, c.hasNewAndSetupAndCompare);
        EXPECT_EQ(frame.FileoOutItem->objectName(), c.exportName);
        EXPECT_TRUE(frame.FileoOutItem->isVisible());
        EXPECT_EQ(frame.statusPanel(0)->width(), 600);
        // With the fixture's default display mode, neither edition raises a box at start.
        EXPECT_TRUE(messages.boxes.empty());
    }
}

// The offer needs both sides to differ from 1024x768: 1024x600 differs in height only and 1280x768
// in width only, so neither is offered. The English edition never offers. Yes leads to one change
// to 1024x768; No leads to none.
TEST_F(MainFormTest, OffersTheDisplayModeOnlyWhenBothSidesDiffer) {
    struct Case {
        Edition edition;
        int width, height;
        bool offered;
        Answer answer;
        bool changed;
    } cases[] = {
        {Edition::Chinese, 800, 600, true, Answer::Yes, true},
        {Edition::Chinese, 800, 600, true, Answer::No, false},
        {Edition::Chinese, 1024, 600, false, Answer::Yes, false},
        {Edition::Chinese, 1280, 768, false, Answer::Yes, false},
        {Edition::Chinese, 1024, 768, false, Answer::Yes, false},
        {Edition::English, 800, 600, false, Answer::Yes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        setEdition(c.edition);
        display.mode = {c.width, c.height};
        display.changes.clear();
        messages.boxes.clear();
        // The script gives the answer that the recorded question box returns.
        messages.script = {c.answer};
        { TMainForm frame; }
        // ASSERT stops the case before boxes[0] is read with the wrong count.
        ASSERT_EQ(messages.boxes.size(), c.offered ? 1u : 0u);
        if (c.offered) {
            EXPECT_EQ(messages.boxes[0].text,
                      "本軟體適用螢幕解析度為:1024*768，請問是否修改為適用螢幕解析度?");
            EXPECT_EQ(messages.boxes[0].caption, "Warning");
            EXPECT_EQ(messages.boxes[0].icon, platform::Icon::Question);
            EXPECT_EQ(messages.boxes[0].buttons, platform::Buttons::YesNo);
        }
        EXPECT_TRUE(messages.beeps.empty());
        ASSERT_EQ(display.changes.size(), c.changed ? 1u : 0u);
        if (c.changed) {
            EXPECT_EQ(display.changes[0].width, 1024);
            EXPECT_EQ(display.changes[0].height, 768);
        }
    }
}

// The Chinese edition shows a short tooltip and a longer status text, while the English one uses
// the same text for both. Enter writes the status text into panel 0 and Leave clears it.
TEST_F(MainFormTest, HintsSplitBetweenToolTipAndStatusPanel) {
    struct Case {
        Edition edition;
        const char* tip;
        const char* status;
    } cases[] = {{Edition::Chinese, "開新檔案", "開啟一個新的分析專案"},
                 {Edition::English, "Creative New File", "Creative New File"}};
    for (const Case& c : cases) {
        setEdition(c.edition);
        TMainForm frame;
        frame.show();
        EXPECT_EQ(frame.sbtn_new->toolTip(), c.tip);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(frame.sbtn_new, &enter);
        EXPECT_EQ(frame.statusPanel(0)->text(), c.status);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(frame.sbtn_new, &leave);
        EXPECT_EQ(frame.statusPanel(0)->text(), "");
    }
    // Menu items carry status tips as well; only the Chinese texts are checked.
    setEdition(Edition::Chinese);
    TMainForm frame;
    EXPECT_EQ(frame.FilePrintItem->statusTip(), "列印分析專案結果");
    EXPECT_EQ(frame.FileClose->statusTip(), "關閉以開啟的分析專案");
}

// Start-up deletes the files in the temporary report folder and looks up the data files. The inner
// ini is found in the work folder, while the small logo path points under the data home's
// PELQ/Img. The flow and logo paths stay empty in this sandbox.
TEST_F(MainFormTest, EmptiesTheTemporaryReportFolderAndFindsTheDataFiles) {
    sandbox.write("cache/DUVAK Temp/F_temp/101010.htm");
    sandbox.write("work/KEB_inner.ini");
    sandbox.write("work/zeb_logo_s.gif");
    TMainForm frame;
    EXPECT_FALSE(QFile::exists(sandbox.tempReportFolder() + "/101010.htm"));
    EXPECT_EQ(frame.inner_path, sandbox.work() + "/KEB_inner.ini");
    EXPECT_EQ(frame.small_logo_path, sandbox.dataHome() + "/PELQ/Img/zeb_logo_s.gif");
    EXPECT_EQ(frame.pflow_path, "");
    EXPECT_EQ(frame.logo_path, "");
}

// first claims the guard for the title the second frame uses, so the second finds it taken. It
// ends at once, asks first to come forward, and leaves the report folder as it is.
TEST_F(MainFormTest, SecondCopyBringsTheFirstToTheFrontAndLeavesItsReportsAlone) {
    platform::SingleInstance first(kInstanceFolderName, "ZEB研究院-Tessaro");
    ASSERT_TRUE(first.claim());
    QSignalSpy activated(&first, &platform::SingleInstance::activationRequested);
    sandbox.write("cache/DUVAK Temp/F_temp/101010.htm");

    TMainForm second;
    EXPECT_TRUE(second.endsAtOnce());
    // The signal may already have arrived or may still be queued, so the check counts it first and
    // otherwise waits up to kPatienceMs.
    EXPECT_TRUE(activated.count() == 1 || activated.wait(kPatienceMs));
    EXPECT_TRUE(QFile::exists(sandbox.tempReportFolder() + "/101010.htm"));

    // The other edition has its own title and so its own guard.
    setEdition(Edition::English);
    TMainForm other;
    EXPECT_FALSE(other.endsAtOnce());
}

// close() returns false while any child refuses. The two children that accept are closed anyway,
// so one child remains and open_child_count is 1.
TEST_F(MainFormTest, ClosingKeepsTheFrameOpenWhileAChildRefuses) {
    TMainForm frame;
    frame.show();
    addChild(frame, "RAMP1");
    addChild(frame, "RAMP2", /*refuses=*/true);
    addChild(frame, "RAMP3");
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(frame.MDIChildCount(), 1);
    EXPECT_EQ(frame.open_child_count, 1);
    // qWait(0) lets the deferred deletion of the closed subwindows run, so the list then holds
    // only RAMP2.
    QTest::qWait(0);
    EXPECT_EQ(frame.mdiArea()->subWindowList().at(0)->windowTitle(), "RAMP2");
}

TEST_F(MainFormTest, ExitClosesTheFrameWhenEveryChildAgrees) {
    TMainForm frame;
    frame.show();
    addChild(frame, "RAMP1");
    addChild(frame, "RAMP2");
    frame.FileExit();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(frame.open_child_count, 0);

    // A frame without children closes at the first request.
    TMainForm empty;
    empty.show();
    EXPECT_TRUE(empty.close());
}

TEST_F(MainFormTest, KeepsTheRecentFileFromStartToExit) {
    const QString kept = sandbox.work() + "/kept.KEB";
    const QString gone = sandbox.work() + "/gone.KEB";
    sandbox.write("work/kept.KEB");
    sandbox.write("work/kebfile.ini", (kept + "?\r\n" + gone + "??").toLatin1());
    const QByteArray everyEntry = (kept + "?\r\n" + gone + "??").toLatin1();
    const QByteArray existingOnly = (kept + "??").toLatin1();
    // Reads the history file back, or gives an empty array if it cannot be opened.
    auto ini = [&] {
        QFile file(sandbox.work() + "/kebfile.ini");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    TMainForm frame;
    frame.show();
    EXPECT_EQ(frame.history_ini_path, sandbox.work() + "/kebfile.ini");
    EXPECT_TRUE(frame.File_line3->isVisible());
    // Each recent item's text is its index digit followed by the path; the third slot stays hidden
    // with two entries.
    EXPECT_EQ(frame.File_history[0]->text(), "0" + kept);
    EXPECT_EQ(frame.File_history[1]->text(), "1" + gone);
    EXPECT_FALSE(frame.File_history[2]->isVisible());

    // Exit with a refusing child: every entry, and the frame stays.
    sandbox.write("work/kebfile.ini", "");
    QMdiSubWindow* refusing = addChild(frame, "RAMP1", /*refuses=*/true);
    frame.FileExit();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(ini(), everyEntry);

    // The close with every child gone: only the existing files.
    delete refusing;
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(ini(), existingOnly);
}

TEST_F(MainFormTest, RecentItemsOpenTheirProjects) {
    // The path points nowhere, so triggering the item makes the open fail with one error box.
    sandbox.write("work/kebfile.ini", "/nowhere/a.keb??");
    TMainForm frame;
    frame.File_history[0]->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "檔案格式錯誤或找不到檔案，無法開啟");
}

TEST_F(MainFormTest, ChineseWindowMenuListsTheOpenChildren) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        setEdition(e);
        TMainForm frame;
        frame.show();
        addChild(frame, "RAMP1");
        addChild(frame, "RAMP2");
        // The menu is filled on aboutToShow, so emitting it builds the entries without opening the
        // menu; only the Chinese edition adds "&n caption" items.
        emit frame.WindowMenu->aboutToShow();
        QStringList listed;
        for (QAction* item : frame.WindowMenu->actions())
            if (item->text().contains("RAMP"))
                listed << item->text();
        if (e == Edition::Chinese)
            EXPECT_EQ(listed, QStringList({"&1 RAMP1", "&2 RAMP2"}));
        else
            EXPECT_TRUE(listed.isEmpty());
    }
}

TEST_F(MainFormTest, FirstPaintShowsTheStartDialogOnce) {
    TMainForm frame;
    int shown = 0;
    // The hook replaces the real start dialog and counts how often it is called.
    frame.showStartDialog = [&] { ++shown; };
    frame.show();
    frame.repaint();
    // Waits up to kPatienceMs, since the dialog need not run during the repaint call itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, kPatienceMs));
    frame.repaint();
    // A second repaint plus a short wait gives a repeat call the chance to show up; it must not,
    // and start_shown records the one time.
    QTest::qWait(10);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(frame.start_shown, 1);
}
