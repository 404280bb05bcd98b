// The comparison window driven through its buttons, with the file dialogs, message boxes and
// browser commands answered by the recording doubles.
#include "compare/ui/CompareForm.h"

#include "app/ui/CompareCommand.h"
#include "app/ui/Main.h"
#include "platform/Browser.h"
#include "platform/CodePage.h"
#include "platform/Edit.h"
#include "support/FixedClock.h"
#include "support/FrameEnvironment.h"
#include "support/RecordingBrowserCommands.h"
#include "support/RecordingFileDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using platform::Beep;
using platform::Icon;

namespace {

// Returns an empty array when the fixture cannot be opened, so the replacements below change
// nothing and the test fails on content instead of here.
QByteArray fixture(const char* name) {
    QFile file(QString(TESSARO_FIXTURES) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The numbered fixtures, told apart by their lane count (token 11).
QByteArray onRampCase(const char* lanes) {
    // QByteArray::replace changes every whole line reading 11. For example, onRampCase("2") turns
    // that line into 2. The off-ramp fixture's lines carry a trailing space, so its pattern keeps
    // one.
    return fixture("compare_onramp_numbered.KEB")
        .replace("\r\n11\r\n", QByteArray("\r\n") + lanes + "\r\n");
}

QByteArray offRampCase(const char* lanes) {
    return fixture("compare_offramp_numbered.KEB")
        .replace("\r\n11 \r\n", QByteArray("\r\n") + lanes + " \r\n");
}

// Each test gets a new main frame and a compare form built on it. TearDown destroys the form
// first, because the form holds the frame.
class CompareFormTest : public testing::Test {
protected:
    void SetUp() override {
        frame_ = std::make_unique<TMainForm>();
        frame_->logo_path = "/home/analyst/.local/share/PELQ/Img/ZEB.gif";
        form_ = std::make_unique<TCompareForm>(*frame_);
    }
    void TearDown() override {
        form_.reset();
        frame_.reset();
    }

    QString file(const QString& name, const QByteArray& bytes) {
        // Files go into the sandbox's work folder. A failed open is reported, but the path is
        // still returned, so the pick that follows sees a missing or empty file.
        const QString path = env_.sandbox.work() + "/" + name;
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // Picks the file (or cancels, for an empty path) for case k, 1 to 3.
    void pick(int k, const QString& path) {
        // The recording dialog hands this single answer to the next file dialog the click opens.
        dialogs_.answers = {path};
        // k is 1-based, so case 1 is buttons[0].
        QPushButton* buttons[] = {form_->btn_browser1, form_->btn_browser2, form_->btn_browser3};
        buttons[k - 1]->click();
    }
    QCheckBox* box(const char* name) { return form_->findChild<QCheckBox*>(name); }
    QStringList reportFiles() {
        return QDir(env_.sandbox.tempReportFolder()).entryList(QDir::Files);
    }
    std::vector<QString> boxTexts() {
        std::vector<QString> texts;
        for (const auto& b : env_.messages.boxes)
            texts.push_back(b.text);
        return texts;
    }

    FrameEnvironment env_;
    ScopedFixedClock clock_{QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7))};
    platform::ScopedRecordingFileDialogs dialogs_;
    std::unique_ptr<TMainForm> frame_;
    std::unique_ptr<TCompareForm> form_;
};

// The text of every different-kinds warning. It is shared by the pick-time warnings and the
// compare-time refusal.
const QString kDifferentKinds = "請選擇相同分析型態";

} // namespace

// Case 1's kind alone chooses which parameter page is shown. Choosing the off-ramp page also moves
// the result group box up from 418 to 380.
TEST_F(CompareFormTest, Case1sKindChoosesThePageAndOtherKindsAreWarnedOfPairByPair) {
    EXPECT_TRUE(form_->gbox_select_parameter->isVisibleTo(form_.get()));
    EXPECT_FALSE(form_->gbox_select_parameter1->isVisibleTo(form_.get()));
    EXPECT_EQ(form_->gbox_result->y(), 418);

    const QString on = file("on.KEB", onRampCase("2"));
    const QString off = file("off.KEB", offRampCase("3"));
    pick(1, off);
    EXPECT_EQ(form_->edt_File1->text(), off);
    EXPECT_EQ(form_->case_values[0].kind, 1);
    EXPECT_EQ(form_->case_values[0].values[0], "3");
    EXPECT_FALSE(form_->gbox_select_parameter->isVisibleTo(form_.get()));
    EXPECT_TRUE(form_->gbox_select_parameter1->isVisibleTo(form_.get()));
    EXPECT_EQ(form_->gbox_select_parameter1->pos(), QPoint(10, 104));
    EXPECT_EQ(form_->gbox_result->y(), 380);

    // Case 3 of the same kind, then case 2 of the other: a warning for each of case 2's pairs; the
    // page stays case 1's.
    pick(3, off);
    EXPECT_TRUE(env_.messages.boxes.empty());
    // Case 2 (kind 0) differs from both case 1 and case 3 (kind 1), so two warnings and two
    // exclamation beeps follow, one per pair.
    pick(2, on);
    ASSERT_EQ(env_.messages.boxes.size(), 2u);
    EXPECT_EQ(env_.messages.boxes[0].text, kDifferentKinds);
    EXPECT_EQ(env_.messages.boxes[0].caption, "警告訊息視窗");
    EXPECT_EQ(env_.messages.boxes[0].icon, Icon::Exclamation);
    EXPECT_EQ(env_.messages.beeps, (std::vector<Beep>{Beep::Exclamation, Beep::Exclamation}));
    EXPECT_TRUE(form_->gbox_select_parameter1->isVisibleTo(form_.get()));

    // An on-ramp case 1 beside an on-ramp case 2 and an off-ramp case 3: a warning for 1-3.
    env_.messages.boxes.clear();
    // Case 1 is now on-ramp like case 2, so only pair 1-3 differs. The result box goes back to
    // 412, not to the starting 418.
    pick(1, on);
    EXPECT_EQ(boxTexts(), std::vector<QString>{kDifferentKinds});
    EXPECT_TRUE(form_->gbox_select_parameter->isVisibleTo(form_.get()));
    EXPECT_EQ(form_->gbox_result->y(), 412);

    // A cancelled dialog names nothing, and still shows case 1's page and tests its pairs.
    env_.messages.boxes.clear();
    // The edit keeps the previous path, yet the pair test still runs and repeats the 1-3 warning.
    pick(1, "");
    EXPECT_EQ(form_->edt_File1->text(), on);
    EXPECT_EQ(boxTexts(), std::vector<QString>{kDifferentKinds});
}

// Each row first loads a good on-ramp file into case 2, so the failing pick has filled values to
// clear.
TEST_F(CompareFormTest, APickThatDoesNotLoadEmptiesItsCase) {
    const QString on = file("on.KEB", onRampCase("2"));
    const struct {
        const char* what;
        QString path;
        std::vector<QString> messages;
    } cases[] = {
        {"missing file", env_.sandbox.work() + "/gone.KEB", {"檔案不存在，無法開啟"}},
        {"lower-case extension", file("lower.keb", onRampCase("4")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pick(2, on);
        // ASSERT so that a failed reload does not make the emptiness checks below pass trivially.
        ASSERT_EQ(form_->case_values[1].values[0], "2");
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        pick(2, c.path);
        EXPECT_EQ(form_->edt_File2->text(), c.path);
        // Emptied means kind 0 and the values of a default CaseColumn, while the edit still shows
        // the path picked.
        EXPECT_EQ(form_->case_values[1].kind, 0);
        EXPECT_EQ(form_->case_values[1].values, CaseColumn().values);
        EXPECT_EQ(boxTexts(), c.messages);
        for (const auto& b : env_.messages.boxes) {
            EXPECT_EQ(b.caption, "錯誤訊息視窗");
            EXPECT_EQ(b.icon, Icon::Stop);
        }
        // One Stop beep per message box. The lower-case extension row expects no box and so no
        // beep.
        EXPECT_EQ(env_.messages.beeps, std::vector<Beep>(c.messages.size(), Beep::Stop));
    }
}

// A file refused as no case is as if the dialog had been cancelled: the case picked before it
// stays, under its own name.
TEST_F(CompareFormTest, ARefusedFileLeavesItsCaseAsItWas) {
    // A refused file keeps case 2 as it was: the edit still shows on.KEB and the values still
    // start with the lane count 2. Kind 0 here is the on-ramp file's own kind.
    const QString on = file("on.KEB", onRampCase("2"));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"kind 2", file("kind2.KEB", QByteArray(onRampCase("4")).replace(0, 1, "2"))},
        {"one token short", file("short.KEB", onRampCase("4").chopped(6))},
        {"lane count not a number", file("bad.KEB", onRampCase("two"))},
        {"speed limit past its list",
         file("limit.KEB", onRampCase("4").replace("\r\n2  \r\n", "\r\n4  \r\n"))},
        {"design digit before its list",
         file("digit.KEB", offRampCase("4").replace("\r\n1  \r\n", "\r\n-1  \r\n"))},
        {"larger than a project file",
         file("large.KEB", onRampCase("4").leftJustified(70000, ' '))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pick(2, on);
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        pick(2, c.path);
        EXPECT_EQ(form_->edt_File2->text(), on);
        EXPECT_EQ(form_->case_values[1].kind, 0);
        EXPECT_EQ(form_->case_values[1].values[0], "2");
        EXPECT_EQ(boxTexts(), std::vector<QString>{"檔案格式錯誤，無法開啟"});
        EXPECT_EQ(env_.messages.boxes[0].caption, "錯誤訊息視窗");
        EXPECT_EQ(env_.messages.boxes[0].icon, Icon::Stop);
        EXPECT_EQ(env_.messages.beeps, std::vector<Beep>{Beep::Stop});
    }
    // A case that held nothing holds nothing after it, so its kind is no case's to warn of.
    env_.messages.boxes.clear();
    // Case 3 held nothing before, so it stays empty. Only the format error appears, with no kind
    // warning.
    pick(3, cases[0].path);
    EXPECT_EQ(form_->edt_File3->text(), "");
    EXPECT_EQ(boxTexts(), std::vector<QString>{"檔案格式錯誤，無法開啟"});
}

// Case 2 refused between cases 1 and 3 of one kind: no kind warning, and the comparison shows the
// two cases without a column for case 2.
TEST_F(CompareFormTest, ARefusedFileBesideCasesOfEitherKindIsLeftOutOfTheComparison) {
    const struct {
        const char* what;
        QByteArray good;
        QByteArray refused;
        // A pointer to the compare button of the page that matches the row's kind, so one loop
        // covers both pages.
        QPushButton* TCompareForm::*compare;
    } cases[] = {
        {"on-ramp", onRampCase("2"), onRampCase("two"), &TCompareForm::btn_compare},
        {"off-ramp", offRampCase("2"), offRampCase("4").chopped(6), &TCompareForm::btn_compare1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form per row, so the cases picked in the earlier row do not carry over.
        form_ = std::make_unique<TCompareForm>(*frame_);
        env_.messages.boxes.clear();
        const QString good = file("good.KEB", c.good);
        pick(1, good);
        pick(2, file("refused.KEB", c.refused));
        pick(3, good);
        EXPECT_EQ(boxTexts(), std::vector<QString>{"檔案格式錯誤，無法開啟"});

        (form_.get()->*c.compare)->click();
        // Comparing adds no box: the refused case 2 is skipped, not reported again.
        EXPECT_EQ(boxTexts(), std::vector<QString>{"檔案格式錯誤，無法開啟"});
        QFile page(form_->compare_report_path);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = platform::cp950::decode(page.readAll());
        EXPECT_TRUE(html.contains("<th width=100 align=\"center\">案例一</td>\n"
                                  "<th width=100 align=\"center\">案例三</td>\n</tr>\n"));
        EXPECT_FALSE(html.contains("案例二"));
    }
}

TEST_F(CompareFormTest, ARefusedComparisonMakesNoFile) {
    const QString on = file("on.KEB", onRampCase("2"));
    const QString off = file("off.KEB", offRampCase("3"));
    // With no file picked, comparing is refused with a please-choose-a-file message, not the kind
    // message.
    form_->btn_compare->click();
    EXPECT_EQ(boxTexts(), std::vector<QString>{"請選擇檔案"});

    // Cases 1 and 2 differ and case 1 and 3 too: one message.
    pick(3, off);
    pick(2, off);
    pick(1, on);
    env_.messages.boxes.clear();
    form_->btn_compare->click();
    // Pairs 1-2 and 1-3 both differ, yet the refusal is a single box, unlike the one box per pair
    // shown when picking.
    EXPECT_EQ(boxTexts(), std::vector<QString>{kDifferentKinds});

    // Off-ramp cases alone on the on-ramp page are refused too.
    form_->edt_File1->setText("");
    env_.messages.boxes.clear();
    form_->btn_compare->click();
    EXPECT_EQ(boxTexts(), std::vector<QString>{kDifferentKinds});
    EXPECT_EQ(env_.messages.beeps.back(), Beep::Exclamation);

    // Neither refusal wrote a report, set a path or navigated the browser.
    EXPECT_TRUE(reportFiles().isEmpty());
    EXPECT_TRUE(form_->compare_report_path.isEmpty());
    EXPECT_TRUE(form_->CppWeb->currentAddress().isEmpty());
}

TEST_F(CompareFormTest, AComparisonIsWrittenWithTheTickedRowsAndShown) {
    pick(1, file("a.KEB", offRampCase("2")));
    pick(3, file("b.KEB", offRampCase("4")));
    // Select-all on the off-ramp page, plus the lane-count box found by name, pick the rows that
    // appear in the report.
    form_->btn_selectall1->click();
    box("chk_lannum")->setChecked(true);
    form_->btn_compare1->click();
    EXPECT_TRUE(env_.messages.boxes.empty());

    // The report goes into the sandbox's temporary report folder, under this name, and the browser
    // is pointed at it.
    const QString path = env_.sandbox.tempReportFolder() + "/759.htm";
    EXPECT_EQ(form_->compare_report_path, path);
    EXPECT_EQ(form_->CppWeb->currentAddress(), QUrl::fromLocalFile(path));
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = platform::cp950::decode(page.readAll());
    // The page is read back as code page 950 and must open with the logo image built from the
    // frame's logo path.
    EXPECT_TRUE(
        html.startsWith("<html><style>table{font:12pt 標楷體}</style><body><img id=\"layer\" "
                        "src=\"file:///home/analyst/.local/share/PELQ/Img/ZEB.gif\""));
    EXPECT_TRUE(html.contains("<th width=100 align=\"center\">案例一</td>\n"
                              "<th width=100 align=\"center\">案例三</td>\n</tr>\n"));
    EXPECT_TRUE(html.contains("<tr><td width=200 align=\"center\">車道數</td>\n"
                              "<td width=100 align=\"center\">2</td>\n"
                              "<td width=100 align=\"center\">4</td></tr>\n"));
    // Lane densities from the equivalent flows and speeds: 31 / 33 and 36 / 38.
    EXPECT_TRUE(html.contains("<tr><td width=200 align=\"center\">第一車道密度(D)</td>\n"
                              "<td width=100 align=\"center\">0.9          pcpkpl</td>\n"));
    EXPECT_TRUE(html.contains("<tr><td width=200 align=\"center\">最內側車道密度(D)</td>\n"
                              "<td width=100 align=\"center\">0.9          pcpkpl</td>\n"));
    // Each row of the table, including the header row, opens with this cell prefix.
    EXPECT_EQ(html.count("<tr><td width="), 1 + 29) << "the corner cell and the 29 rows";
}

TEST_F(CompareFormTest, SelectAllAndNoneTickOnlyTheirOwnPagesBoxes) {
    // Counts the ticked boxes among a group box's descendants, where isChecked adds 1 or 0.
    const auto ticked = [](QGroupBox* page) {
        int n = 0;
        for (const QCheckBox* b : page->findChildren<QCheckBox*>())
            n += b->isChecked();
        return n;
    };
    EXPECT_EQ(form_->gbox_select_parameter->findChildren<QCheckBox*>().size(), 21);
    EXPECT_EQ(form_->gbox_select_parameter1->findChildren<QCheckBox*>().size(), 18);
    // Each box carries its own caption, at its place in the page's grid.
    EXPECT_EQ(box("chk_bpershow")->text(), "密度(D)");
    EXPECT_EQ(box("chk_bpershow")->pos(), QPoint(405, 230));
    EXPECT_EQ(box("chk_small_percent")->text(), "主線小車使用內車道比例(m)");
    EXPECT_EQ(box("chk_vfp15")->text(), "尖峰15分鐘需求流率");
    EXPECT_EQ(box("chk_vfp15")->pos(), QPoint(200, 150));
    EXPECT_EQ(box("chk_levshow1")->text(), "服務水準(LOS)");
    // Each page's select-all and select-none buttons touch only their own group. Clearing page two
    // leaves page one's 21 boxes ticked.
    form_->btn_selectall->click();
    EXPECT_EQ(ticked(form_->gbox_select_parameter), 21);
    EXPECT_EQ(ticked(form_->gbox_select_parameter1), 0);
    form_->btn_selectall1->click();
    form_->btn_selectnone1->click();
    EXPECT_EQ(ticked(form_->gbox_select_parameter), 21);
    EXPECT_EQ(ticked(form_->gbox_select_parameter1), 0);
    form_->btn_selectnone->click();
    EXPECT_EQ(ticked(form_->gbox_select_parameter), 0);
}

TEST_F(CompareFormTest, BothPrintButtonsPrintThePageWithTheDialog) {
    // The recording double captures browser commands as (browser, command) pairs instead of acting
    // on them.
    platform::ScopedRecordingBrowserCommands commands;
    form_->btn_Print->click();
    form_->btn_Print1->click();
    ASSERT_EQ(commands.sent.size(), 2u);
    for (const auto& [browser, command] : commands.sent) {
        EXPECT_EQ(browser, form_->CppWeb);
        EXPECT_EQ(command, platform::BrowserCommand::Print);
    }
}

// Copy cannot act while nothing is selected, as without the engine.
TEST_F(CompareFormTest, ThePagesMenuCopiesSelectsAllAndPrintsInChinese) {
    platform::ScopedRecordingBrowserCommands commands;
    // The menu is owned here through unique_ptr, so it is deleted at the end of the test.
    const std::unique_ptr<QMenu> menu(form_->CppWeb->createPageMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(items, QStringList({"複製(&C)", "全選(&A)", "-", "列印(&P)"}));
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    // Item 3 is the print entry, after copy, select-all and the separator.
    menu->actions()[3]->trigger();
    ASSERT_EQ(commands.sent.size(), 1u);
    EXPECT_EQ(commands.sent[0].first, form_->CppWeb);
    EXPECT_EQ(commands.sent[0].second, platform::BrowserCommand::Print);
}

TEST_F(CompareFormTest, TheFramesItemShowsOneWindowKeptBetweenShowings) {
    // The test's own form is dropped, so CompareForm is set only by the frame's menu command.
    form_.reset();
    registerCompareWindow();
    const auto showAndClose = [this] {
        // A zero-delay timer fires only once an event loop runs, so the reject reaches the window
        // after trigger has shown it.
        QTimer::singleShot(0, [] { CompareForm->reject(); });
        frame_->Compare->trigger();
    };
    showAndClose();
    TCompareForm* first = CompareForm;
    ASSERT_NE(first, nullptr);
    first->edt_File2->setText("kept");
    showAndClose();
    // The second showing reuses the same object, and text set between the showings survives.
    EXPECT_EQ(CompareForm, first);
    EXPECT_EQ(CompareForm->edt_File2->text(), "kept");
    // Registers an empty command at the end, replacing the one registerCompareWindow set up.
    registerCompareCommand({});
}

TEST_F(CompareFormTest, APageThatCannotBeWrittenIsReportedAndNotShown) {
    pick(1, file("a.KEB", onRampCase("2")));
    // Removing the report folder makes the write fail on every click.
    ASSERT_TRUE(QDir(env_.sandbox.tempReportFolder()).removeRecursively());
    for (int click = 0; click < 2; ++click) {
        env_.messages.boxes.clear();
        form_->btn_compare->click();
        // Two clicks each give exactly one box naming the path, so a failure does not repeat an
        // earlier message.
        ASSERT_EQ(env_.messages.boxes.size(), 1u) << "each click's page is its own";
        EXPECT_EQ(env_.messages.boxes[0].text, "報表檔無法寫入，報表畫面不會更新：\n" +
                                                   env_.sandbox.tempReportFolder() + "/759.htm");
        EXPECT_EQ(env_.messages.boxes[0].icon, Icon::Stop);
    }
    // A failed write leaves no report path and does not navigate the browser.
    EXPECT_TRUE(form_->compare_report_path.isEmpty());
    EXPECT_TRUE(form_->CppWeb->currentAddress().isEmpty());
}
