/*
 * Checks the on-ramp child window inside the main frame through OnRampFixture. start builds the
 * frame in one edition, open adds a named case window, and closeWindow runs the close prompt with
 * answers scripted through env_. A new window computes its results at once and writes a report
 * file encoded in cp950, which its CppWeb browser shows. Other tests cover the close prompt, the
 * date form of each edition, the frame commands that follow the open windows, switching between
 * automatic and manual mode, the layout of sections and scroll areas, help and file panel actions,
 * and the status panels.
 */
#include "app/ui/AboutForm.h"
#include "app/ui/Graph.h"
#include "app/ui/Main.h"
#include "app/ui/StartupWindows.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/Edit.h"
#include "platform/FilePanel.h"
#include "platform/PageControl.h"
#include "support/FieldsFit.h"
#include "support/OnRampFixture.h"
#include "support/Patience.h"
#include "support/RecordingBrowserCommands.h"
#include "support/RecordingHelp.h"
#include "support/RecordingShell.h"
#include "support/ScopedLocale.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::Answer;

namespace {
// The fixture's fixed clock, so a new case's date can be compared exactly.
const QDateTime kNow = OnRampFixture::kNow;

class ChildFormTest : public OnRampFixture {
protected:
    // Opens a case window after sizing the frame, for tests whose geometry depends on the frame's
    // size.
    TChiForm* openAtFrameSize(QSize size) { return openWindowAtFrameSize<TChiForm>(size); }
};
} // namespace

TEST_F(ChildFormTest, NewCaseIsComputedReportedAndEnablesTheFrame) {
    struct Case {
        Edition edition;
        const char* title;
        const char* reportTitle;
    } cases[] = {{Edition::Chinese, "進口匝道和匝道匯流區運轉分析", "進口匝道和匝道匯流區運轉分析"},
                 {Edition::English, "On-Ramp_Junction_and_Merge_Area_Operational_Analysis",
                  "On-Ramp_Junction_and_Merge_Area_Operational_Analysis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each edition gets its own frame; frame_.reset at the end of the loop destroys it before
        // the next start.
        start(c.edition);
        TChiForm* w = open("RAMP1");
        EXPECT_EQ(w->panel_title->text(), c.title);
        EXPECT_TRUE(w->M_Auto->isChecked());
        EXPECT_FALSE(w->btn_com->isEnabled());
        EXPECT_EQ(w->auto_mode, 1);
        // A new case takes its date from the fixture clock.
        EXPECT_EQ(w->DateTimePicker->date(), kNow.date());
        EXPECT_TRUE(frame_->FileSaveItem->isVisible() && frame_->FileSaveItem->isEnabled());
        EXPECT_TRUE(frame_->sbtn_save->isEnabled());
        EXPECT_FALSE(frame_->sbtn_undo->isEnabled());
        EXPECT_FALSE(frame_->EditCutItem->isEnabled());
        EXPECT_TRUE(frame_->EditMenu->menuAction()->isVisible());

        EXPECT_EQ(w->lab_Qfc1->text(), "0");
        EXPECT_EQ(w->lab_check->text(), "0");
        EXPECT_EQ(w->lab_qe->text(), "-");
        // The ratio text keeps a leading space, here for an empty case.
        EXPECT_EQ(w->lab_vc->text(), " 0.000");
        EXPECT_TRUE(w->lab_levshow->text().startsWith("A"));

        EXPECT_TRUE(w->report_path.endsWith("/759.htm")) << w->report_path.toStdString();
        QFile report(w->report_path);
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        // The file is in cp950, so it is decoded before the title is searched for.
        EXPECT_TRUE(platform::cp950::decode(report.readAll()).contains(c.reportTitle));
        // The window's browser shows the report file it just wrote.
        EXPECT_EQ(w->CppWeb->currentAddress(), QUrl::fromLocalFile(w->report_path));
        EXPECT_TRUE(env_.messages.boxes.empty());
        frame_.reset();
    }
}

// No closes the window as it stands: a value still being typed is not checked any more.
TEST_F(ChildFormTest, ClosingWithNoLeavesATypedValueUnchecked) {
    // Enter never reaches the emptied flow. Closing with No produces only the save question, with
    // no refusal of the empty value before it.
    start();
    TChiForm* w = open("RAMP1");
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get(), kPatienceMs));
    w->medt_fflow->setFocus();
    w->medt_fflow->selectAll();
    QTest::keyClick(w->medt_fflow, Qt::Key_Backspace); // empty: refused at Enter or on leaving
    env_.messages.script = {Answer::No};
    EXPECT_TRUE(closeWindow(w));
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "您要將變更儲存到RAMP1嗎？");
}

TEST_F(ChildFormTest, EnglishPromptIsFixed) {
    start(Edition::English);
    TChiForm* w = open("RAMP1");
    // Setting design_changed directly is what makes closing ask at all.
    w->design_changed = 1;
    env_.messages.script = {Answer::Cancel};
    // Cancel keeps the window open, so closeWindow reports failure.
    EXPECT_FALSE(closeWindow(w));
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "The file has changed. Save Changes？");
}

// Each edition shows and reports its own short date form, whatever the user's locale.
TEST_F(ChildFormTest, DateFollowsTheEditionNotTheUsersLocale) {
    struct Case {
        Edition edition;
        QDate date;
        const char* text;
    } cases[] = {
        {Edition::Chinese, {2026, 12, 14}, "2026/12/14"},
        {Edition::Chinese, {2011, 3, 4}, "2011/3/4"},
        {Edition::English, {2026, 12, 14}, "12/14/2026"},
        {Edition::English, {2011, 3, 4}, "3/4/2011"},
    };
    for (const char* locale : kUserLocales) {
        const ScopedLocale user(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.text);
            start(c.edition);
            TChiForm* w = open("RAMP1");
            w->DateTimePicker->setDate(c.date);
            EXPECT_EQ(w->DateTimePicker->text(), c.text);
            QFile report(w->report_path);
            ASSERT_TRUE(report.open(QIODevice::ReadOnly));
            EXPECT_TRUE(platform::cp950::decode(report.readAll())
                            .contains(QString("<td width=300>%1</td></tr>\n").arg(c.text)));
            frame_.reset();
        }
    }
}

// Closing one of two windows leaves the document commands in place; closing the last hides File
// Close, disables Print and leaves no child.
TEST_F(ChildFormTest, DocumentCommandsStayUntilTheLastWindowCloses) {
    start();
    TChiForm* first = open("RAMP1");
    TChiForm* second = open("RAMP2");
    EXPECT_TRUE(closeWindow(first));
    EXPECT_TRUE(frame_->FileClose->isVisible());
    EXPECT_TRUE(frame_->sbtn_print->isEnabled());
    EXPECT_TRUE(closeWindow(second));
    EXPECT_FALSE(frame_->FileClose->isVisible());
    EXPECT_FALSE(frame_->sbtn_print->isEnabled());
    EXPECT_EQ(frame_->MDIChildCount(), 0);
}

// Each switch shows an informing box and a status text. In manual mode btn_com is enabled, and in
// automatic mode it is disabled.
TEST_F(ChildFormTest, ModeSwitchTogglesTheCalculateButton) {
    start();
    TChiForm* w = open("RAMP1");
    w->M_Auto->trigger();
    EXPECT_EQ(w->auto_mode, 0);
    EXPECT_TRUE(w->btn_com->isEnabled());
    EXPECT_TRUE(w->M_Manual->isChecked());
    EXPECT_FALSE(w->M_Auto->isChecked());
    EXPECT_EQ(w->childPanels[1]->text(), "[手動模式]：請按[執行計算]鈕進行計算");
    w->M_Manual->trigger();
    EXPECT_EQ(w->auto_mode, 1);
    EXPECT_FALSE(w->btn_com->isEnabled());
    EXPECT_EQ(w->childPanels[1]->text(), "[自動模式]");
    ASSERT_EQ(env_.messages.boxes.size(), 2u);
    EXPECT_EQ(env_.messages.boxes[0].text, "本檔案已改為手動模式!");
    EXPECT_EQ(env_.messages.boxes[1].text, "本檔案已改為自動模式!");

    // In manual mode the button recalculates with the texts as they stand.
    w->M_Auto->trigger();
    // setText without Enter changes only the texts; the button must recalculate from them, giving
    // the same 1948 as the automatic path.
    w->medt_vfp15->setText("3000");
    w->medt_vrp15->setText("800");
    QTest::mouseClick(w->btn_com, Qt::LeftButton);
    EXPECT_EQ(w->lab_check->text(), "1948");
    EXPECT_EQ(w->lab_qe->text(), "2173");
    // A manual calculation marks the case dirty and enables undo.
    EXPECT_EQ(w->dirty, 1);
    EXPECT_TRUE(frame_->sbtn_undo->isEnabled());
}

TEST_F(ChildFormTest, HidingAndShowingTheSiteDescriptionMovesTheBoxes) {
    start();
    TChiForm* w = open("RAMP1");
    // Geometry and flow data are side by side, so their tops match.
    auto tops = [w] {
        return std::vector<int>{w->gbox_geo->y(),       w->gbox_flowdata->y(), w->gbox_lev->y(),
                                w->gbox_innerflow->y(), w->btn_com->y(),       w->gbox_result->y()};
    };
    w->btn_hideClick();
    // Hiding the site description lifts every section by the same 148 pixels (191 − 43).
    EXPECT_EQ(tops(), (std::vector<int>{43, 43, 275, 345, 478, 508}));
    EXPECT_TRUE(w->panel_basdata->isHidden());
    w->btn_openfileClick();
    EXPECT_EQ(tops(), (std::vector<int>{191, 191, 423, 493, 626, 656}));
    EXPECT_TRUE(w->btn_openfile->isHidden());
}

// reach is the scroll maximum plus the viewport height, that is, the full height of the scrolled
// content. English is 70 higher in every column, the difference between the two results heights.
// Events are processed first so the layout has settled.
TEST_F(ChildFormTest, CaseAreaScrollsToJustBelowTheLowestSection) {
    // The results are the lowest section: 165 high in Chinese, 235 in English.
    const struct {
        Edition edition;
        int shown, hidden, shownAgain;
    } cases[] = {{Edition::Chinese, 831, 681, 829}, {Edition::English, 901, 751, 899}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        start(c.edition);
        TChiForm* w = openAtFrameSize({1024, 768});
        QScrollBar* bar = w->sbox_data->verticalScrollBar();
        auto reach = [&] {
            QCoreApplication::processEvents();
            return bar->maximum() + w->sbox_data->viewport()->height();
        };
        EXPECT_EQ(reach(), c.shown);
        w->btn_hideClick();
        EXPECT_EQ(reach(), c.hidden);
        w->btn_openfileClick();
        EXPECT_EQ(reach(), c.shownAgain);
        frame_.reset();
    }
}

TEST_F(ChildFormTest, ShortcutComboHighlightsTheChosenSection) {
    start();
    TChiForm* w = open("RAMP1");
    // The combo offers seven sections and starts on its first entry.
    ASSERT_EQ(w->shortcut_combo->count(), 7);
    EXPECT_EQ(w->shortcut_combo->currentText(), "返回主頁");
    EXPECT_EQ(w->shortcut_combo->itemText(1), "幾何設計");
    // Choosing index 2 fills the level-of-service box with the highlight colour and leaves the
    // other boxes unfilled.
    w->ShortcutComboChange(2);
    EXPECT_TRUE(w->gbox_lev->autoFillBackground());
    EXPECT_EQ(w->gbox_lev->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_FALSE(w->gbox_geo->autoFillBackground());
    // Index 6 clears the highlight and leaves the case area scrolled to the top.
    w->ShortcutComboChange(6);
    EXPECT_FALSE(w->gbox_lev->autoFillBackground());
    EXPECT_EQ(w->sbox_data->verticalScrollBar()->value(), 0);
}

TEST_F(ChildFormTest, HelpSketchAndFilePanel) {
    start();
    TChiForm* w = open("RAMP1");
    platform::ScopedRecordingHelp help;
    w->HContent->trigger();
    w->HIndex->trigger();
    ASSERT_EQ(help.requests.size(), 2u);
    // The help requests carry the help file's path, and the index command for HIndex.
    EXPECT_TRUE(help.requests[0].helpFile.endsWith("/DUVAK2001HELP.chm"));
    EXPECT_EQ(help.requests[1].command, platform::HelpCommand::Index);

    // A sketch that was not found at start is an error and shows no window.
    frame_->merge_bmp_path.clear();
    QTest::mouseClick(w->btn_graph, Qt::LeftButton);
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Stop);
    EXPECT_FALSE(sketch_->isVisible());

    // A file that is not a project file goes to the desktop.
    env_.sandbox.write("work/case.keb");
    platform::ScopedRecordingShell shell;
    w->panel_file->setDirectory(env_.sandbox.work());
    // Filter index 1 lists files other than project files. The activated signal is emitted by hand
    // because setCurrentIndex alone does not emit it.
    w->panel_file->FilterComboBox1->setCurrentIndex(1);
    emit w->panel_file->FilterComboBox1->activated(1);
    const auto found = w->panel_file->FileListBox1->findItems("case.keb", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w->panel_file->FileListBox1->setCurrentItem(found[0]);
    // Double-clicking a file that is not a project file hands its full path to the shell instead
    // of opening it as a case.
    w->FileListBox1DblClick();
    EXPECT_EQ(shell.opened, std::vector<QString>{env_.sandbox.work() + "/case.keb"});
}

TEST_F(ChildFormTest, WheelScrollsTheCaseAreaOnlyWhileItHasTheFocus) {
    start();
    TChiForm* w = open("RAMP1");
    // A height of 700 leaves the case area taller than its view, so there is a range to scroll;
    // the assertion below checks that.
    frame_->resize(1024, 700);
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get(), kPatienceMs));
    QScrollBar* bar = w->sbox_data->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    w->edt_anaman->setFocus();
    // While an edit has the focus, the wheel leaves the case area where it is.
    w->sbox_dataMouseWheel(-120);
    EXPECT_EQ(bar->value(), 0);
    // A click on the results box gives the focus to the scroll area, after which one wheel notch
    // of −120 scrolls down by 120.
    QTest::mouseClick(w->gbox_result, Qt::LeftButton);
    EXPECT_TRUE(w->sbox_data->hasFocus());
    w->sbox_dataMouseWheel(-120);
    EXPECT_EQ(bar->value(), 120);
}

TEST_F(ChildFormTest, NewOnRampCaseFromTheTypeDialogIsNamedByTheChildCount) {
    start();
    frame_.reset();
    // A bare frame is needed so that StartupWindows can attach its type dialog to it.
    frame_ = std::make_unique<TMainForm>();
    StartupWindows windows(*frame_);
    frame_->show();
    open("RAMP1");
    windows.choice.radgro_anatype->setItemIndex(0);
    // Item 0 of the type dialog creates an on-ramp case. With RAMP1 already open the new window is
    // the second child and is named RAMP2, in both its own field and the subwindow title.
    windows.choice.btn_okClick();
    ASSERT_EQ(frame_->MDIChildCount(), 2);
    auto* created = qobject_cast<TChiForm*>(frame_->mdiArea()->subWindowList().at(1)->widget());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->display_name, "RAMP2");
    EXPECT_EQ(frame_->mdiArea()->subWindowList().at(1)->windowTitle(), "RAMP2");
    EXPECT_EQ(created->panel_title->text(), "進口匝道和匝道匯流區運轉分析");
}

TEST_F(ChildFormTest, ReportCommandsGoToTheActiveWindowsBrowser) {
    start();
    platform::ScopedRecordingBrowserCommands commands;
    const auto& sent = commands.sent;
    // With no window open the print request sends nothing, which is why it is missing from the
    // list below.
    frame_->FilePrint(); // no window: nothing to print
    TChiForm* first = open("RAMP1");
    TChiForm* second = open("RAMP2");
    // The window opened last is active, so Save As goes to the second browser.
    frame_->FileOutItemClick();
    // After first is activated, preview and print go to first's browser.
    frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    frame_->FilePreviewClick();
    frame_->FilePrint();
    using platform::BrowserCommand;
    EXPECT_EQ(sent, (std::vector<std::pair<platform::Browser*, BrowserCommand>>{
                        {second->CppWeb, BrowserCommand::SaveAs},
                        {first->CppWeb, BrowserCommand::PrintPreview},
                        {first->CppWeb, BrowserCommand::Print}}));
}

// Both status panels stay inside the status bar and do not overlap, down to 120 pixels wide. At
// 1024 the advice panel is 600 wide. From 500 up the mode text fits whole, measured against its
// font.
TEST_F(ChildFormTest, StatusPanelsShareANarrowWindowWithoutOverlapping) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        start(e);
        TChiForm* w = open("RAMP1");
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        sub->showNormal();
        QLabel* advice = w->childPanels[0];
        QLabel* mode = w->childPanels[1];
        const int modeText = int(QFontMetricsF(mode->font()).horizontalAdvance(mode->text()));
        for (int width : {1024, 800, 500, 256, 120}) {
            SCOPED_TRACE(testing::Message() << int(e) << " at " << width);
            sub->resize(width, 500);
            // A zero wait lets the resize be laid out before the geometry is read.
            QTest::qWait(0);
            EXPECT_LT(advice->geometry().right(), mode->geometry().left());
            EXPECT_LT(mode->geometry().right(), w->child_SBar->width());
            EXPECT_GT(advice->width(), 0);
            if (width == 1024) {
                EXPECT_EQ(advice->width(), 600);
            }
            if (width >= 500) {
                EXPECT_GT(mode->contentsRect().width(), modeText) << "the mode is shown whole";
            }
        }
        frame_.reset();
    }
}

TEST_F(ChildFormTest, CaseAreaKeepsTheRightEdgeAndTheLeftColumnTakesTheRest) {
    const struct {
        Edition edition;
        QStringList tabs;
    } editions[] = {
        {Edition::Chinese, {"V/C值之LOS", "速限與平均速率差距之LOS", "流率-速率表"}},
        {Edition::English, {"V/C LOS", "Speed Limit minus Speed LOS", "Flow-Speed Diagram"}}};
    for (const auto& e : editions) {
        for (QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
            SCOPED_TRACE(e.tabs[0].toStdString() + " " + std::to_string(size.width()));
            start(e.edition);
            TChiForm* w = openAtFrameSize(size);

            const QRect data(w->sbox_data->mapTo(w, QPoint(0, 0)), w->sbox_data->size());
            // The case area keeps a fixed width of 735 and ends at the window's right edge, inside
            // the frame border. The left column takes exactly the rest of the viewport, and none
            // of the three scroll bars has any range.
            EXPECT_EQ(data.right(), w->width() - 1 - w->sbox_main->frameWidth());
            EXPECT_EQ(data.width(), 735);
            EXPECT_EQ(w->sbox_main->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(w->sbox_main->verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(w->sbox_data->horizontalScrollBar()->maximum(), 0);
            const QWidget* left = w->findChild<QWidget*>("left_area");
            EXPECT_EQ(left->width() + data.width(), w->sbox_main->viewport()->width());

            // Every title is seen whole, the chart tab's too.
            QTabBar* bar = w->page_los->tabBar();
            EXPECT_LE(bar->geometry().right(), w->page_los->width());
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i)));
                // At 1024 wide a tab title may wrap, so line breaks and spaces are removed before
                // comparing; at 1280 each title must be on one line exactly as given.
                EXPECT_EQ(w->page_los->tabLabel(i).remove('\n').remove(' '),
                          QString(e.tabs[i]).remove(' '));
                if (size.width() == 1280) { // room enough for one line
                    EXPECT_EQ(w->page_los->tabLabel(i), e.tabs[i]);
                }
            }
            frame_.reset();
        }
    }
}
