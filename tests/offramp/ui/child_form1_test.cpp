// The off-ramp window in its frame: a new case, the case area, the close prompt and the frame's
// commands.
#include "app/ui/InputProtocol.h"
#include "app/ui/StartupWindows.h"
#include "platform/Browser.h"
#include "platform/CodePage.h"
#include "platform/Edit.h"
#include "platform/LineChart.h"
#include "platform/UpDown.h"
#include "support/FieldsFit.h"
#include "support/OffRampFixture.h"
#include "support/OnRampFixture.h"
#include "support/Patience.h"
#include "support/RecordingBrowserCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using platform::Answer;

namespace {

class ChildForm1Test : public OffRampFixture {
protected:
    // Case files go into the sandbox's work folder.
    QString path(const QString& name) { return env_.sandbox.work() + "/" + name; }
    // Reads the window's report as code page 950 text. A missing or unreadable report gives an
    // empty string, so the callers' contains checks fail instead of crashing.
    static QString reportOf(const TChiForm1* w) {
        QFile report(w->report_path);
        return report.open(QIODevice::ReadOnly) ? platform::cp950::decode(report.readAll())
                                                : QString();
    }

    // File → New with the off-ramp kind chosen, as the analyst does it.
    TChiForm1* newOffRampCase(StartupWindows& windows) {
        // FileNew waits on the choice window, so the choice is scripted as a zero-delay timer that
        // fires during that wait. Item 1 selects the off-ramp kind, and the OK click lets FileNew
        // carry on.
        QTimer::singleShot(0, &windows.choice, [&windows] {
            windows.choice.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.choice, kPatienceMs));
            windows.choice.radgro_anatype->setItemIndex(1);
            windows.choice.radgro_anatypeClick();
            QTest::mouseClick(windows.choice.btn_ok, Qt::LeftButton);
        });
        frame_->FileNew();
        // qobject_cast yields null when the active window is not an off-ramp window, which the
        // callers assert against.
        return qobject_cast<TChiForm1*>(frame_->activeAnalysisWindow());
    }
};

} // namespace

TEST_F(ChildForm1Test, NewOffRampCaseShowsItsComputedDefaultsInBothEditions) {
    // Per edition, the defaults differ in ravalue, Lv and K1, and in the shortcut combo's last
    // entry.
    struct Case {
        Edition edition;
        const char* title;
        const char* ravalue;
        int ravaluePosition;
        const char* Lv;
        int LvPosition;
        const char* K1;
        const char* top;
    } cases[] = {
        {Edition::Chinese, "出口匝道和匝道分流區運轉分析", "45", 45, "4.4", 44, "14.28",
         "返回主頁"},
        {Edition::English, "Off-Ramp_Junction_and_Diverge_Area_Operational_Analysis", "40", 40,
         "1.0", 10, "6.696", "Top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        start(c.edition);
        StartupWindows windows(*frame_);
        TChiForm1* w = newOffRampCase(windows);
        ASSERT_NE(w, nullptr);
        // A case made through File → New gets Tag 1 and the name RAMP1, both as window title and
        // display name. In automatic mode the Calculate button stays disabled and the case starts
        // clean.
        EXPECT_EQ(w->Tag, 1);
        EXPECT_EQ(w->windowTitle(), "RAMP1");
        EXPECT_EQ(w->display_name, "RAMP1");
        EXPECT_EQ(w->panel_title->text(), c.title);
        EXPECT_TRUE(w->M_Auto->isChecked());
        EXPECT_FALSE(w->btn_com->isEnabled());
        EXPECT_EQ(w->auto_mode, 1);
        EXPECT_EQ(w->dirty, 0);
        EXPECT_EQ(w->DateTimePicker->date(), kNow.date());
        EXPECT_EQ(w->shortcut_combo->currentText(), c.top);
        EXPECT_TRUE(frame_->FileSaveItem->isVisible() && frame_->FileSaveItem->isEnabled());
        EXPECT_TRUE(frame_->sbtn_print->isEnabled());

        // Text and up-down position agree. The ravalue position equals the number, while the Lv
        // position is the value times ten: 4.4 gives 44 and 1.0 gives 10.
        EXPECT_EQ(w->edt_ravalue->text(), c.ravalue);
        EXPECT_EQ(w->UD_ravalue->Position(), c.ravaluePosition);
        EXPECT_EQ(w->edt_Lv->text(), c.Lv);
        EXPECT_EQ(w->UD_Lv->Position(), c.LvPosition);
        // These positions and combo texts are the same in both editions.
        EXPECT_EQ(w->UD_lannum->Position(), 2);
        EXPECT_EQ(w->UD_vfPHF->Position(), 90);
        EXPECT_EQ(w->UD_vaPHF->Position(), 90);
        EXPECT_EQ(w->UD_vfhea->Position(), 20);
        EXPECT_EQ(w->UD_vfpcu->Position(), 15);
        EXPECT_EQ(w->UD_Ld->Position(), 20);
        EXPECT_EQ(w->cbo_limit->currentText(), "100");
        EXPECT_EQ(w->cbo_lev->currentText() + w->cbo_lev2->currentText(), "C1");

        // Lane 1 at q1 = ceil(1377 / 0.9) = 1530: 68.5 kph between the rows 1500 and 1600 of
        // its table, V/C 1530 / 1650, density 22.3, occupancy (Lv + Ld) x 22.3 / 10. No flow is
        // left for the inner lane.
        const std::pair<QLabel*, QString> shown[] = {{w->label_vfp15, "0"},
                                                     {w->label_vap15, "0"},
                                                     {w->lab_Q_1, "1377"},
                                                     {w->lab_Q_N, "-"},
                                                     {w->lab_Q1h, "0"},
                                                     {w->lab_f1h, "1"},
                                                     {w->lab_QNh, "0"},
                                                     {w->lab_fNh, "-"},
                                                     {w->lab_qe1, "1530"},
                                                     {w->lab_qe2, "-"},
                                                     {w->lab_q1, "-"},
                                                     {w->lab_qN, "-"},
                                                     {w->lab_autorevise_q1, "-"},
                                                     {w->lab_autorevise_qN, "-"},
                                                     {w->lab_avsshow1, "68.5"},
                                                     {w->lab_denshow1, "22.3"},
                                                     {w->lab_K1, c.K1},
                                                     {w->lab_vc1, " 0.927"},
                                                     {w->lab_levshow1, "D5"},
                                                     {w->lab_avsshow2, "-"},
                                                     {w->lab_denshow2, "-"},
                                                     {w->lab_K2, "-"},
                                                     {w->lab_vc2, "-"},
                                                     {w->lab_levshow2, "-"},
                                                     {w->lab_suggest, ""}};
        for (const auto& [label, text] : shown)
            EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
        // With no inner-lane flow the manual adjustment stays off: the box, both flow edits and
        // their up-downs are disabled, and q1's edit holds "0".
        EXPECT_FALSE(w->chk_revise->isChecked());
        EXPECT_FALSE(w->chk_revise->isEnabled());
        for (QWidget* manual : std::initializer_list<QWidget*>{w->edt_reviseq1, w->edt_reviseqN,
                                                               w->UD_reviseq1, w->UD_reviseqN})
            EXPECT_FALSE(manual->isEnabled()) << manual->objectName().toStdString();
        EXPECT_EQ(w->edt_reviseq1->text(), "0");
        // Making the case shows no message box.
        EXPECT_TRUE(env_.messages.boxes.empty());

        // Both markers stand at flow 0 until the next calculation.
        for (const char* marker : {"Series13", "Series14"}) {
            // Series13 and Series14 each hold two points, both at x 0. The calculation test below
            // shows a calculation moving them to the lab_q1 and lab_qN values, 1362 and 1939.
            const auto& points = w->Chart1->findSeries(marker)->points();
            ASSERT_EQ(points.size(), 2u) << marker;
            EXPECT_EQ(points[0].x, 0) << marker;
            EXPECT_EQ(points[1].x, 0) << marker;
        }
        // The report shows the first results.
        EXPECT_TRUE(w->report_path.endsWith("/759.htm")) << w->report_path.toStdString();
        EXPECT_EQ(w->CppWeb->currentAddress(), QUrl::fromLocalFile(w->report_path));
        const QString page = reportOf(w);
        EXPECT_TRUE(page.contains(c.title));
        // English rows use width=300 header cells where Chinese rows use "<th td", so the expected
        // row is adjusted per edition.
        EXPECT_TRUE(page.contains(
            QString(">1530     pcphpl</td><th td align=\"center\">-     "
                    "pcphpl</td></tr>\n")
                .replace("<th td", c.edition == Edition::English ? "<th width=300" : "<th td")));
    }
}

// Opening by name, not through File → New. The title comes from the form, empty in Chinese, unless
// ana_type marks a new off-ramp case; with is_opening set, even ana_type 1 keeps the form's title.
TEST_F(ChildForm1Test, AWindowNotMadeForANewOffRampCaseKeepsTheFormsTitle) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        start(e);
        frame_->ana_type = 0; // an on-ramp case was chosen last
        TChiForm1* w = open("RAMP1");
        EXPECT_EQ(w->panel_title->text(),
                  e == Edition::English ? "Off-Ramp Junction and Diverge Area Operational Analysis"
                                        : "");
        frame_->ana_type = 1;
        frame_->is_opening = 1;
        EXPECT_EQ(open("RAMP2")->panel_title->text(), w->panel_title->text());
    }
}

TEST_F(ChildForm1Test, ACalculationWithBothLanesEnablesManualAdjustmentAndLeavesItsFlows) {
    start();
    frame_->ana_type = 1;
    TChiForm1* w = open("RAMP1");
    // Flows 3000 and 300 leave flow for both lanes, so chk_revise becomes enabled. The 1400 typed
    // into edt_reviseq1 before the calculation is kept and later appears in the report.
    w->medt_vfflow->setText("3000");
    w->medt_vaflow->setText("300");
    w->edt_reviseq1->setText("1400");
    w->Calculate();
    const std::pair<QLabel*, QString> shown[] = {
        {w->label_vfp15, "3334"},
        {w->label_vap15, "334"},
        {w->lab_Q_N, "1596"},
        {w->lab_q1, "1362"},
        {w->lab_qN, "1939"},
        {w->lab_autorevise_q1, "1536"},
        {w->lab_autorevise_qN, "1766"},
        {w->lab_levshow1, "C4"},
        {w->lab_levshow2, "E6"},
        {w->lab_suggest, "分析結果不能滿足設計服務水準，建議可增加車道數。"}};
    for (const auto& [label, text] : shown)
        EXPECT_EQ(label->text(), text) << label->objectName().toStdString();
    EXPECT_TRUE(w->chk_revise->isEnabled());
    EXPECT_EQ(w->edt_reviseq1->text(), "1400");
    // The markers move to the computed lane flows lab_q1 (1362) and lab_qN (1939).
    EXPECT_EQ(w->Chart1->findSeries("Series13")->points().at(0).x, 1362);
    EXPECT_EQ(w->Chart1->findSeries("Series14")->points().at(0).x, 1939);
    // The report is only rewritten on WriteReport, so the manual 1400 is checked after that call.
    w->WriteReport();
    EXPECT_TRUE(reportOf(w).contains("<th td align=\"center\">1400     pcphpl</td><tr>\n"));

    // A lane flow above 30000 unticks the box and clears the manual flows.
    w->chk_revise->setChecked(true);
    // Flow 99999 at PHF 0.25 and factor .01 drives the lane flow far past 30000.
    w->medt_vfflow->setText("99999");
    w->edt_vfPHF->setText("0.25");
    w->edt_vffw->setText(".01");
    w->Calculate();
    EXPECT_FALSE(w->chk_revise->isChecked());
    EXPECT_FALSE(w->chk_revise->isEnabled());
    for (platform::Edit* edit : {w->edt_reviseq1, w->edt_reviseqN}) {
        EXPECT_EQ(edit->text(), "0");
        EXPECT_FALSE(edit->isEnabled());
    }
    // The q1 up-down is reset to 0 together with its edit.
    EXPECT_EQ(w->UD_reviseq1->Position(), 0);
    EXPECT_FALSE(w->UD_reviseqN->isEnabled());
}

// Hiding the site description moves every box up by 148 pixels (191 to 43, 363 to 215, and so on)
// and shows btn_openfile. Opening it again restores the positions and hides that button.
TEST_F(ChildForm1Test, HidingAndShowingTheSiteDescriptionStacksTheBoxes) {
    start();
    TChiForm1* w = open("RAMP1");
    auto tops = [w] {
        return std::vector<int>{w->gbox_geo->y(), w->gbox_flowdata->y(), w->gbox_para->y(),
                                w->gbox_lev->y(), w->btn_com->y(),       w->gbox_result->y()};
    };
    EXPECT_EQ(tops(), (std::vector<int>{191, 191, 363, 447, 501, 531}));
    w->btn_hideClick();
    EXPECT_EQ(tops(), (std::vector<int>{43, 43, 215, 299, 353, 383}));
    EXPECT_TRUE(w->panel_basdata->isHidden());
    EXPECT_FALSE(w->btn_openfile->isHidden());
    w->btn_openfileClick();
    EXPECT_EQ(tops(), (std::vector<int>{191, 191, 363, 447, 501, 531}));
    EXPECT_TRUE(w->btn_openfile->isHidden());
}

TEST_F(ChildForm1Test, ShortcutComboOffersTheOffRampSectionsAndActsOnlyForItsKind) {
    const struct {
        Edition edition;
        QStringList items;
    } cases[] = {{Edition::Chinese,
                  {"基本資料設定", "幾何設計", "相關參數", "分流區上游之流率資料", "設計服務水準",
                   "分析結果", "返回主頁"}},
                 {Edition::English,
                  {"Basic Data", "Geometric Design", "Related Parameters",
                   "Upstream Diverge Area Flow", "Design LOS", "RESULTS", "Top"}}};
    for (const auto& c : cases) {
        start(c.edition);
        TChiForm1* w = open("RAMP1");
        // The combo lists the seven section names of the window's edition, ending with the entry
        // that returns to the top.
        QStringList items;
        for (int i = 0; i < w->shortcut_combo->count(); ++i)
            items << w->shortcut_combo->itemText(i);
        EXPECT_EQ(items, c.items);
    }
    TChiForm1* w = open("RAMP2");
    // Index 2 is the related-parameters box. It alone gets the light green fill, and the flow-data
    // box stays unfilled.
    w->ShortcutComboChange(2);
    EXPECT_EQ(w->gbox_para->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_TRUE(w->gbox_para->autoFillBackground());
    EXPECT_FALSE(w->gbox_flowdata->autoFillBackground());

    // With an on-ramp window active, the off-ramp window's combo changes nothing.
    openWindow<TChiForm>("RAMP3");
    w->ShortcutComboChange(6);
    EXPECT_TRUE(w->gbox_para->autoFillBackground());
}

// Yes closes the window only when the case reached its file.
TEST_F(ChildForm1Test, ClosePromptYesSavesAndClosesOnlyWhenSaved) {
    // Each case gives the manual q1 text, the file the save dialog answers with, whether the close
    // goes through, and the message box texts expected in order.
    struct Case {
        const char* name;
        const char* reviseq1;
        const char* file;
        bool closes;
        std::vector<QString> boxes;
    } cases[] = {
        {"saved", "0", "kept.KEB", true, {"您要將變更儲存到RAMP1嗎？"}},
        {"a required input empty",
         "",
         "kept.KEB",
         false,
         {"您要將變更儲存到RAMP1嗎？", "請輸入數值"}},
        {"the file not written",
         "0",
         "no/such/folder/case.KEB",
         false,
         {"您要將變更儲存到RAMP1嗎？", "專案檔無法寫入：\n" + path("no/such/folder/case.KEB")}},
    };
    start();
    frame_->ana_type = 1; // a new off-ramp case, with its title
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // kept.KEB is removed before each case, so the exists check reports only what this case
        // wrote.
        QFile::remove(path("kept.KEB"));
        env_.messages.boxes.clear();
        TChiForm1* w = open("RAMP1");
        // Marking the design changed makes closing ask whether to save; Yes then leads to the save
        // dialog, which answers with the case's path.
        w->design_changed = 1;
        w->edt_reviseq1->setText(c.reviseq1);
        env_.messages.script = {Answer::Yes};
        dialogs_.answers = {path(c.file)};
        EXPECT_EQ(closeWindow(w), c.closes);
        std::vector<QString> texts;
        for (const auto& box : env_.messages.boxes)
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.boxes);
        EXPECT_EQ(QFile::exists(path("kept.KEB")), c.closes);
        if (!c.closes) {
            // dirty is 1 when the save failed on writing, and 0 when the empty input stopped the
            // save.
            EXPECT_EQ(w->dirty, c.reviseq1[0] ? 1 : 0);
            // No closes the window without saving, so the next case opens a fresh RAMP1.
            env_.messages.script = {Answer::No};
            EXPECT_TRUE(closeWindow(w));
        }
    }
}

TEST_F(ChildForm1Test, ModeSwitchAndTheCalculateButton) {
    start(Edition::English);
    TChiForm1* w = open("RAMP1");
    // Switching to manual mode enables Calculate, shows the manual hint in the second child panel
    // and one message box, but does not mark the case dirty.
    w->M_Manual->trigger();
    EXPECT_EQ(w->auto_mode, 0);
    EXPECT_TRUE(w->btn_com->isEnabled());
    EXPECT_EQ(w->childPanels[1]->text(), "[Manual Mode]：Click [Calculate]button to calculate!");
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "Mode has been changed to MANUAL mode!");
    EXPECT_EQ(w->dirty, 0);

    w->medt_vfflow->setText("3000");
    w->medt_vaflow->setText("300");
    // Clicking Calculate computes, marks the case dirty and enables the frame's save button.
    QTest::mouseClick(w->btn_com, Qt::LeftButton);
    EXPECT_EQ(w->lab_Q_N->text(), "1596");
    EXPECT_EQ(w->lab_suggest->text(),
              "Recommandation:Result can't fit LOS. Suggest to increase lanes.");
    EXPECT_EQ(w->dirty, 1);
    EXPECT_TRUE(frame_->sbtn_save->isEnabled());
}

TEST_F(ChildForm1Test, FrameCommandsReachTheActiveOffRampWindow) {
    start();
    platform::ScopedRecordingBrowserCommands commands;
    frame_->ana_type = 1;
    TChiForm1* offRamp = open("RAMP1");
    TChiForm* onRamp = openWindow<TChiForm>("RAMP2");
    // Each analysis window sits inside a QMdiSubWindow, so its parent widget is what the MDI area
    // activates.
    frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(offRamp->parentWidget()));
    frame_->FileOutItemClick();
    frame_->FilePreviewClick();
    frame_->FilePrint();
    frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(onRamp->parentWidget()));
    frame_->FilePrint();
    using platform::BrowserCommand;
    // Save, preview and print go to the active window's browser, in call order. After the on-ramp
    // window is activated, print goes to its browser instead.
    EXPECT_EQ(commands.sent, (std::vector<std::pair<platform::Browser*, BrowserCommand>>{
                                 {offRamp->CppWeb, BrowserCommand::SaveAs},
                                 {offRamp->CppWeb, BrowserCommand::PrintPreview},
                                 {offRamp->CppWeb, BrowserCommand::Print},
                                 {onRamp->CppWeb, BrowserCommand::Print}}));

    frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(offRamp->parentWidget()));
    dialogs_.answers = {path("first.KEB")};
    frame_->FileSaveAs();
    // Save As proposes the window name plus .KEB and stores the chosen path as the window's file
    // path. The saved file begins with a line holding 1.
    EXPECT_EQ(dialogs_.presets, std::vector<QString>{"RAMP1.KEB"});
    EXPECT_EQ(offRamp->file_path, path("first.KEB"));
    QFile first(path("first.KEB"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_TRUE(first.readAll().startsWith("1\r\n"));
    // With a file path known, FileSave writes again without a second dialog, so presets still has
    // one entry and dirty drops to 0.
    offRamp->MarkDirty();
    EXPECT_TRUE(frame_->FileSave());
    EXPECT_EQ(dialogs_.presets.size(), 1u);
    EXPECT_EQ(offRamp->dirty, 0);

    // Undo takes back what was typed in a manual flow too; ticking put the unadjusted flow in.
    offRamp->chk_revise->setChecked(true);
    // Ticking chk_revise filled edt_reviseqN with the unadjusted flow, which undo must restore
    // after the typed "7".
    const QString unadjusted = offRamp->edt_reviseqN->text();
    offRamp->edt_reviseqN->setFocus();
    QTest::keyClicks(offRamp->edt_reviseqN, "7");
    frame_->EditUndo();
    EXPECT_EQ(offRamp->edt_reviseqN->text(), unadjusted);
}

TEST_F(ChildForm1Test, SketchShowsTheDivergePicture) {
    start();
    TChiForm1* w = open("RAMP1");
    // With no diverge picture path, the sketch button shows one stop box, and the sketch window
    // stays hidden.
    frame_->diverge_bmp_path.clear();
    QTest::mouseClick(w->btn_graph, Qt::LeftButton);
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Stop);
    EXPECT_FALSE(sketch_->isVisible());
}

TEST_F(ChildForm1Test, AMissingSpeedTableIsReportedAndTheWindowOpens) {
    start(Edition::English);
    // A cleared speed-table path and a path to a missing file each give one stop box with the
    // ERROR caption, two in all, and no beep.
    frame_->avs1_path.clear();
    frame_->avs3_path = path("gone.ini");
    TChiForm1* w = open("RAMP1");
    ASSERT_EQ(env_.messages.boxes.size(), 2u);
    for (const auto& box : env_.messages.boxes) {
        EXPECT_EQ(box.text, "Can't find relative ini file!");
        EXPECT_EQ(box.caption, "ERROR");
        EXPECT_EQ(box.icon, platform::Icon::Stop);
    }
    EXPECT_TRUE(env_.messages.beeps.empty());

    // Lane 1 has its table; the inner lane of two lanes has none: no speed, the worst digit.
    w->medt_vfflow->setText("3000");
    w->medt_vaflow->setText("300");
    // Setting ravalue to 45 before calculating gives lane 1 a speed of 82.6 from its table.
    w->edt_ravalue->setText("45");
    w->Calculate();
    EXPECT_EQ(w->lab_avsshow1->text(), "82.6");
    EXPECT_EQ(w->lab_avsshow2->text(), "-");
    EXPECT_EQ(w->lab_K2->text(), "-");
    EXPECT_EQ(w->lab_vc2->text(), " 0.970");
    EXPECT_EQ(w->lab_levshow2->text(), "E6");
}

// A report that cannot be written is said once per window, and the browser shows no other page.
TEST_F(ChildForm1Test, AReportThatCannotBeWrittenIsShownOnce) {
    start();
    // Removing the temporary report folder makes the first report write fail.
    ASSERT_TRUE(QDir(env_.sandbox.tempReportFolder()).removeRecursively());
    TChiForm1* w = open("RAMP1");
    w->WriteReport();
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text, "報表檔無法寫入，報表畫面不會更新：\n" + w->report_path);
    EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Stop);
    // The browser keeps an empty address instead of loading any page.
    EXPECT_TRUE(w->CppWeb->currentAddress().isEmpty());
}
