// The on-ramp window's inputs driven as a user drives them: typing, Enter, Tab, up-down clicks,
// with every box answered through the recording message service.
#include "app/ui/InputProtocol.h"
#include "platform/Edit.h"
#include "platform/PageControl.h"
#include "platform/UpDown.h"
#include "support/FieldRefusals.h"
#include "support/OnRampFixture.h"
#include "support/RecordingHelp.h"
#include "support/Typing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using platform::Beep;

namespace {

// Each test calls begin before using w_, which stays null until then; begin starts the application
// in an edition, opens a RAMP1 window and activates the frame.
class OnRampFieldsTest : public OnRampFixture {
protected:
    TChiForm* w_ = nullptr;

    void begin(Edition e = Edition::Chinese) {
        start(e);
        w_ = open("RAMP1");
        activateFrame();
    }
    // Looks a field up by object name; findChild gives nullptr when no child has that name.
    platform::Edit* edit(const QString& name) { return w_->findChild<platform::Edit*>(name); }

    // Returns the texts of the message boxes the recording service has seen since it was last
    // cleared.
    QStringList boxTexts() const { return env_.messages.boxTexts(); }
};

} // namespace

// Every numeric field: empty, a bad character, too long (only a project file brings that), below
// and above its range, each refused with its own message (a bad character only beeps) and reset.
TEST_F(OnRampFieldsTest, RefusalsResetTheFieldWithTheirMessage) {
    // Each row reads as: field, the text it is reset to, and the message for an empty field. Then
    // come a too-long text and its message, and a below-range and an above-range text with their
    // messages, left empty where the field has no such bound. For edt_vfPHF, "0.905" has too many
    // decimals, 0.2 lies below 0.25–1.00 and 1.1 above it.
    const FieldRefusals fields[] = {
        {"medt_fflow", "0", "請輸入主線流量", "123456", "請重新輸入主線流量", "", "", "", ""},
        {"medt_vrflow", "0", "輸入匝道流量", "12345", "請重新輸入匝道流量", "", "", "", ""},
        {"edt_vfPHF", "0.9", "輸入主線尖峰小時係數(0.25~1.00)", "0.905",
         "主線尖峰小時係數範圍:0.25 ～ 1.00", "0.2", "主線尖峰小時係數範圍: 0.25 ～ 1.00", "1.1",
         "主線尖峰小時係數範圍: 0.25 ～ 1.00"},
        {"edt_vrPHF", "0.9", "匝道輸入尖峰小時係數(0.25~1.00 )", "0.905",
         "匝道尖峰小時係數範圍:0.25 ～ 1.00", "0.2", "匝道尖峰小時係數範圍:0.25 ～ 1.00", "1.1",
         "匝道尖峰小時係數範圍:0.25 ～ 1.00"},
        {"medt_vfp15", "0", "輸入主線尖峰15分鐘流率", "123456", "請重新輸入主線尖峰15分鐘流率", "",
         "", "", ""},
        {"medt_vrp15", "0", "輸入匝道尖峰15分鐘流率", "123456", "請重新輸入匝道尖峰15分鐘流率", "",
         "", "", ""},
        {"edt_vfhea", "20", "輸入主線大車比例值(0~100)", "1000", "主線大車比例值範圍:0 ～ 100", "",
         "", "101", "主線大車比例值範圍:0 ～ 100"},
        {"edt_vrhea", "20", "輸入匝道大車比例值(0~100)", "1000", "匝道大車比例值範圍:0 ～ 100", "",
         "", "101", "匝道大車比例值範圍:0 ～ 100"},
        {"edt_lannum", "2", "輸入主線車道數(2~6)", "12", "主線車道數範圍2 ～ 6", "1",
         "主線車道數範圍2 ～ 6", "7", "主線車道數範圍2 ～ 6"},
        {"edt_vfpcu", "1.5", "輸入主線大車之小客車當量(1.0~10.0)", "10.00",
         "主線大車之小客車當量範圍1.0 ～ 10.0", "0.5", "主線大車之小客車當量範圍1.0 ～ 10.0",
         "10.5", "主線大車之小客車當量範圍1.0 ～ 10.0"},
        {"edt_vffw", "1.0", "輸入車道及路肩寬調整因素(0.01~1.00)", "0.015",
         "車道及路肩寬調整因素範圍:0.01 ～ 1.00", ".008", "車道及路肩寬調整因素範圍:0.01 ～ 1.00",
         "1.01", "車道及路肩寬調整因素範圍:0.01 ～ 1.00"},
        {"edt_vffp", "1.0", "輸入主線駕駛員特性調整因素(0.01~1.00)", "0.015",
         "主線駕駛員特性調整因素範圍:0.01 ～ 1.00", ".008",
         "主線駕駛員特性調整因素範圍:0.01 ～ 1.00", "1.01",
         "主線駕駛員特性調整因素範圍:0.01 ～ 1.00"},
        {"edt_small_percent", "60", "輸入內車道小車佔主線小車百分比(0~100)", "1000",
         "內車道小車佔主線小車百分比範圍0 ～ 100(%)", "", "", "101",
         "內車道小車佔主線小車百分比範圍0 ～ 100(%)"},
        {"edt_heavy_percent", "75", "輸入內車道大車佔主線大車百分比(0~100)", "1000",
         "內車道大車佔主線大車百分比範圍0 ～ 100(%)", "", "", "101",
         "內車道大車佔主線大車百分比範圍0 ～ 100(%)"},
        {"edt_rate", "85", "輸入加速車道小車流率/匝道小車流率比(0 ～ 100)", "1000",
         "加速車道小車流率/匝道小車流率比範圍0 ～ 100(%)", "", "", "101",
         "加速車道小車流率/匝道小車流率比範圍0 ～ 100(%)"},
    };
    begin();
    // All rows run on one window, and every box must carry the Chinese warning caption.
    for (const FieldRefusals& f : fields)
        expectRefusals(w_, env_.messages, f, "警告訊息視窗");
}

TEST_F(OnRampFieldsTest, EnglishRefusalsUseTheirOwnWordsUnderWarning) {
    begin(Edition::English);
    // 11 is above the 1.0–10.0 range and the empty ramp factor is refused, giving two boxes in
    // that order.
    typeAndEnter(w_->edt_vfpcu, "11");
    typeAndEnter(w_->edt_vrPHF, "");
    EXPECT_EQ(boxTexts(),
              (QStringList{"PCE of Heavy Vehicle(Et) Range : 1.0 ～ 10.0",
                           "Peak Hour Factor Range:0.25 ～ 1.00(Recommanded:0.75~1.0)"}));
    for (const auto& box : env_.messages.boxes)
        EXPECT_EQ(box.caption, "Warning");
}

TEST_F(OnRampFieldsTest, RefusedLaneCountAndFlowsResetTheirCompanions) {
    begin();
    // Four lanes set the inner-lane percentages to 35 and 0. The refused 9 (above 6) brings back
    // 60 and 75 together with the lane count, and the lanes' up-down returns to 2.
    typeAndEnter(edit("edt_lannum"), "4");
    EXPECT_EQ(w_->edt_small_percent->text(), "35");
    EXPECT_EQ(w_->edt_heavy_percent->text(), "0");
    typeAndEnter(edit("edt_lannum"), "9");
    EXPECT_EQ(w_->edt_small_percent->text(), "60");
    EXPECT_EQ(w_->edt_heavy_percent->text(), "75");
    EXPECT_EQ(w_->UD_lannum->Position(), 2);

    typeAndEnter(w_->medt_fflow, "3000");
    typeAndEnter(w_->medt_vrflow, "800");
    const QString check = w_->lab_check->text();
    // Asserting a non-zero value first makes the later equality show that the value was kept, not
    // recomputed to the same text.
    ASSERT_NE(check, "0");
    // A refused main-line flow zeroes its peak rate and the result labels it feeds.
    typeAndEnter(w_->medt_fflow, "3x");
    EXPECT_EQ(w_->medt_vfp15->text(), "0");
    EXPECT_EQ(w_->lab_Qfc1->text(), "0");
    EXPECT_EQ(w_->lab_Qft->text(), "0");
    // No recalculation after a refused flow: the other results stay as they were.
    EXPECT_EQ(w_->lab_check->text(), check);
}

TEST_F(OnRampFieldsTest, RecommendedRangeQuestion) {
    // asked tells whether a question box must appear, and answer is the scripted reply; text and
    // position are the field and its up-down afterwards. Inside the recommended range (.75, 15,
    // 30) nothing is asked. Outside it (0.7, 40), Yes keeps the input and No brings back the
    // default, 0.90 or 20.
    struct Case {
        const char* field;
        const char* input;
        bool asked;
        Answer answer;
        const char* text;
        int position;
    } cases[] = {
        {"edt_vfPHF", ".75", false, Answer::Yes, ".75", 75},
        {"edt_vfPHF", "0.7", true, Answer::Yes, "0.7", 70},
        {"edt_vfPHF", "0.7", true, Answer::No, "0.90", 90},
        {"edt_vfhea", "40", true, Answer::No, "20", 20},
        {"edt_vfhea", "40", true, Answer::Yes, "40", 40},
        {"edt_vfhea", "15", false, Answer::Yes, "15", 15},
        {"edt_vfhea", "30", false, Answer::Yes, "30", 30},
    };
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.input);
        // Boxes and script are reset for each case so the count and answer belong to that case
        // alone. The script is cleared afterwards so an unused answer cannot reach the next case.
        env_.messages.boxes.clear();
        env_.messages.script = {c.answer};
        platform::Edit* e = edit(c.field);
        typeAndEnter(e, c.input);
        ASSERT_EQ(env_.messages.boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(env_.messages.boxes[0].caption, "Warning");
            EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Question);
        }
        // ".75" stays as typed, though its position is 75.
        EXPECT_EQ(e->text(), c.text);
        // The up-down's name is the field's with edt_ replaced: edt_vfPHF gives UD_vfPHF.
        const QString upDown = QString(c.field).replace("edt_", "UD_");
        EXPECT_EQ(w_->findChild<platform::UpDown*>(upDown)->Position(), c.position);
        env_.messages.script.clear();
    }
}

TEST_F(OnRampFieldsTest, FlowsAndPeakRatesAreCoupledInSinglePrecision) {
    begin();
    // 0.26 is below the recommended range, so the question is answered Yes to keep it.
    env_.messages.script = {Answer::Yes};
    typeAndEnter(w_->edt_vfPHF, "0.26");
    typeAndEnter(w_->medt_fflow, "260");
    // The results match a ceiling of a float quotient. 0.26f is just under 0.26, so 260 / 0.26f
    // comes out just above 1000 and gives 1001. The other way, 1053 × 0.95 = 1000.35 also gives
    // 1001.
    EXPECT_EQ(w_->medt_vfp15->text(), "1001");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 26);

    typeAndEnter(w_->edt_vfPHF, "0.95");
    EXPECT_EQ(w_->medt_vfp15->text(), "274"); // 260 / 0.95 = 273.68
    typeAndEnter(w_->medt_vfp15, "1053");
    EXPECT_EQ(w_->medt_fflow->text(), "1001");

    typeAndEnter(w_->edt_vrPHF, "0.9");
    typeAndEnter(w_->medt_vrflow, "1800");
    // 1800 / 0.9f rounds to exactly 2000 in float, so no extra unit appears here.
    EXPECT_EQ(w_->medt_vrp15->text(), "2000");

    // Up-down positions follow the exact decimal ceiling of the accepted text.
    env_.messages.script = {Answer::Yes, Answer::Yes};
    // 0.28 gives 28, and .255 gives 26, the ceiling of 25.5. The PCE up-down counts tenths, so
    // 1.55 is 15.5 and gives 16.
    typeAndEnter(w_->edt_vfPHF, "0.28");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 28);
    typeAndEnter(w_->edt_vfPHF, ".255");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 26);
    typeAndEnter(w_->edt_vfpcu, "1.55");
    EXPECT_EQ(w_->UD_vfpcu->Position(), 16);
}

TEST_F(OnRampFieldsTest, UpDownClicks) {
    begin();
    typeAndEnter(w_->edt_lannum, "4");
    // One step from 4 to 5 lanes sets the inner-lane percentages to 28 and 0.
    w_->UD_lannum->stepUp();
    EXPECT_EQ(w_->edt_lannum->text(), "5");
    EXPECT_EQ(w_->edt_small_percent->text(), "28");
    EXPECT_EQ(w_->edt_heavy_percent->text(), "0");

    w_->UD_vfpcu->setPosition(11);
    // Counting tenths, 11 stepped down is 10, written "1", and sets changed_flags[2]; 99 stepped
    // up reaches 100, written "10".
    w_->UD_vfpcu->stepDown();
    EXPECT_EQ(w_->edt_vfpcu->text(), "1");
    EXPECT_EQ(w_->changed_flags[2], 1);
    w_->UD_vfpcu->setPosition(99);
    w_->UD_vfpcu->stepUp();
    EXPECT_EQ(w_->edt_vfpcu->text(), "10");

    // The factor's up-down writes the shortest text and asks below the recommended range.
    w_->UD_vfPHF->setPosition(91);
    // 91 stepped down writes "0.9", leaves the field unmodified and sets changed_flags[0]. From
    // 26, one step reaches 25, so the question comes, and No restores 0.90 and position 90.
    w_->UD_vfPHF->stepDown();
    EXPECT_EQ(w_->edt_vfPHF->text(), "0.9");
    EXPECT_FALSE(w_->edt_vfPHF->Modified());
    EXPECT_EQ(w_->changed_flags[0], 1);
    w_->UD_vfPHF->setPosition(26);
    env_.messages.boxes.clear();
    env_.messages.script = {Answer::No};
    w_->UD_vfPHF->stepDown();
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(w_->edt_vfPHF->text(), "0.90");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 90);
}

TEST_F(OnRampFieldsTest, EnglishCrossChecksBetweenMainLineAndRamp) {
    begin(Edition::English);
    // The ramp's flows as a project file brings them.
    w_->medt_vrflow->setText("800");
    w_->medt_vrp15->setText("889");
    // 500 is below the ramp's 800, so the main-line flow is raised to 800 and its peak rate copied
    // from the ramp's.
    typeAndEnter(w_->medt_fflow, "500");
    ASSERT_EQ(boxTexts(), QStringList{"Mainlane Flow Rate must be higher than Ramp Flow Rate!"});
    EXPECT_EQ(env_.messages.boxes[0].caption, "Warning");
    EXPECT_EQ(w_->medt_fflow->text(), "800");
    EXPECT_EQ(w_->medt_vfp15->text(), w_->medt_vrp15->text());

    env_.messages.boxes.clear();
    typeAndEnter(w_->medt_fflow, "800");
    // An equal main-line flow is accepted without a box.
    EXPECT_TRUE(env_.messages.boxes.empty());

    // A ramp factor that would raise the ramp's rate above the main line's clears the ramp.
    env_.messages.script = {Answer::Yes};
    typeAndEnter(w_->edt_vrPHF, "0.5");
    // last() is used because the recommended-range question for 0.5 is recorded first.
    EXPECT_EQ(boxTexts().last(), "Peak-15min Flow Rate in Mainlane must be higher than in Ramp!");
    // The ramp flows are cleared, and the ramp factor and its up-down go back to 0.9 and 90.
    EXPECT_EQ(w_->medt_vrflow->text(), "0");
    EXPECT_EQ(w_->medt_vrp15->text(), "0");
    EXPECT_EQ(w_->edt_vrPHF->text(), "0.9");
    EXPECT_EQ(w_->UD_vrPHF->Position(), 90);
}

TEST_F(OnRampFieldsTest, TailsInAutomaticAndManualMode) {
    begin();
    typeAndEnter(w_->medt_vfp15, "3000");
    typeAndEnter(w_->medt_vrp15, "800");
    EXPECT_EQ(w_->lab_check->text(), "1948");

    // After the trigger, new inputs no longer recalculate the results, but the report is still
    // rewritten. That is why the report holds the new rate while lab_check keeps 1948.
    w_->M_Auto->trigger();
    env_.messages.boxes.clear();
    typeAndEnter(w_->medt_vfp15, "1000");
    EXPECT_EQ(w_->lab_check->text(), "1948") << "manual mode keeps the last results";
    QFile report(w_->report_path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_TRUE(report.readAll().contains("1000  vph"));

    // A combo change marks the design changed and, in manual mode, only rewrites the report.
    w_->cbo_lev->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself.
    emit w_->cbo_lev->activated(0);
    EXPECT_EQ(w_->design_changed, 1);
    EXPECT_EQ(w_->lab_check->text(), "1948");
}

TEST_F(OnRampFieldsTest, EnterWithoutAChangeDoesNothingAndF1OpensTheFieldsHelp) {
    begin();
    platform::ScopedRecordingHelp help;
    w_->medt_fflow->setFocus();
    QTest::keyClick(w_->medt_fflow, Qt::Key_Return);
    // Return on an unchanged field leaves dirty at 0.
    EXPECT_EQ(w_->dirty, 0);
    QTest::keyClick(w_->edt_vfPHF, Qt::Key_F1);
    QTest::keyClick(w_->edt_vfpcu, Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 2u);
    // Each F1 sends its own field's context id to the help service, with no box on the way.
    EXPECT_EQ(help.requests[0].contextId, 10071);
    EXPECT_EQ(help.requests[1].contextId, 10066);
    EXPECT_TRUE(env_.messages.boxes.empty());
}

// What the editions have beside their words: the level tabs' name, the lanes' up-down hint, the
// caption after the level digit, and the help topics of F1 (none for some English inputs).
TEST_F(OnRampFieldsTest, EditionsDifferInTabsNameHintsLevelCaptionAndHelpTopics) {
    const struct {
        Edition edition;
        const char* tabsName;
        const char* lanesUpDownHint;
        QStringList levelCaptions;
        // helpTopics lists the topics in input order, skipping inputs whose F1 opens none: all
        // five in the Chinese edition, three in the English one.
        std::vector<int> helpTopics; // in inputs below, where F1 opens one
    } cases[] = {
        {Edition::Chinese,
         "page_los1",
         "主線車道數範圍2 ～6",
         {"設計服務水準", "級"},
         {10002, 10071, 10070, 10002, 10002}},
        {Edition::English,
         "page_los",
         "Number of Mainlanes(N) Range:2 ～6 ",
         {"Design LOS"},
         {50047, 50009, 50014}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tabsName);
        // begin restarts in each edition and the help recorder is made afterwards, so each pass
        // sees only its own requests.
        begin(c.edition);
        platform::ScopedRecordingHelp help;
        EXPECT_EQ(w_->page_los->objectName(), c.tabsName);
        EXPECT_EQ(w_->UD_lannum->toolTip(), c.lanesUpDownHint);
        QStringList levelCaptions;
        // Captions are compared in the order findChildren returns the labels: two in Chinese, one
        // in English.
        for (QLabel* label : w_->gbox_lev->findChildren<QLabel*>())
            levelCaptions << label->text();
        EXPECT_EQ(levelCaptions, c.levelCaptions);
        QWidget* inputs[] = {w_->cbo_limit, w_->edt_vrPHF, w_->medt_vrp15, w_->edt_compan,
                             w_->DateTimePicker};
        for (QWidget* input : inputs)
            QTest::keyClick(input, Qt::Key_F1);
        std::vector<int> topics;
        for (const auto& request : help.requests)
            topics.push_back(request.contextId);
        EXPECT_EQ(topics, c.helpTopics);
    }
}
