// The off-ramp window's inputs driven as a user drives them: typing, Enter, Tab, up-down clicks,
// the manual adjustment's check box, with every box answered through the recording message
// service.
#include "platform/Edit.h"
#include "platform/UpDown.h"
#include "support/FieldRefusals.h"
#include "support/OffRampFixture.h"
#include "support/RecordingHelp.h"
#include "support/Typing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using platform::Beep;

namespace {

// These are the full texts the balance refusals are expected to show. In FlowBalanceRefusals,
// kInnerBelow goes with lab_Q_N alone, kHeavyBelow with lab_Q1h and lab_QNh, and kBothBelow with
// all three labels.
const QString kInnerBelow = "最內側車道流率必須大於等於0，請增加主線流率或減少減速車道流率";
const QString kHeavyBelow =
    "第一車道大車流率和最內側車道大車流率必須大於等於0，請增加主線流率或減少減速車道流率";
const QString kBothBelow = "第一車道大車流率、最內側車道流率和大車流率必須大於等於0，"
                           "請增加主線流率或減少減速車道流率";

// Every test calls begin before touching w_, which stays null until then. Table-driven tests call
// begin once per case, so each case starts from a freshly opened RAMP1 window.
class OffRampFieldsTest : public OffRampFixture {
protected:
    TChiForm1* w_ = nullptr;

    void begin(Edition e = Edition::Chinese) {
        start(e);
        w_ = open("RAMP1");
        activateFrame();
    }
    // The answer script is emptied along with the record. Otherwise an answer left over from one
    // step would be used up by a question in the next.
    void clearBoxes() {
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        env_.messages.script.clear();
    }
    // findChild looks the widget up by object name and returns null when none matches. Callers
    // dereference the result directly, so a mistyped name in a table crashes rather than fails.
    platform::Edit* edit(const QString& name) { return w_->findChild<platform::Edit*>(name); }
    platform::UpDown* upDown(const QString& name) { return w_->findChild<platform::UpDown*>(name); }
    QStringList boxTexts() const { return env_.messages.boxTexts(); }
    // The flow-check labels that show "-" in red.
    QStringList redDashes() const {
        QStringList names;
        for (QLabel* label : {w_->lab_Q_N, w_->lab_Q1h, w_->lab_QNh})
            if (label->text() == "-" && label->styleSheet().contains("#ff0000"))
                names << label->objectName();
        return names;
    }
    QStringList flowTexts() const {
        // The order is main flow, main 15-minute rate, deceleration flow, deceleration 15-minute
        // rate. A balance refusal is expected to turn all four to "0".
        return {w_->medt_vfflow->text(), w_->label_vfp15->text(), w_->medt_vaflow->text(),
                w_->label_vap15->text()};
    }
    QByteArray report() const {
        QFile file(w_->report_path);
        // A report file that cannot be opened reads as an empty array, so two reads of a missing
        // report compare equal.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void enterAdjustableCase() {
        ::enterAdjustableCase(*w_);
        clearBoxes();
    }
};

} // namespace

// Every numeric field: empty, a bad character, too long (only a project file brings that), below
// and above its range, each refused with its own message (a bad character only beeps) and reset.
TEST_F(OffRampFieldsTest, RefusalsResetTheFieldWithTheirMessage) {
    // Each row gives the field, its reset text, then pairs of input and message: empty, too long,
    // below range, above range. Empty strings fill the pairs a field lacks; the flows have no
    // range pairs, and the shares and the ravalue field have no lower one.
    const FieldRefusals fields[] = {
        {"edt_lannum", "2", "輸入主線車道數(2~6)", "12", "主線車道數範圍2 ～ 6", "1",
         "主線車道數範圍2 ～ 6", "7", "主線車道數範圍2 ～ 6"},
        {"medt_vfflow", "0", "輸入主線流率", "123456", "請重新輸入主線流率", "", "", "", ""},
        {"medt_vaflow", "0", "輸入減速車道流率", "12345", "請重新輸入減速車道流率", "", "", "", ""},
        {"edt_vfPHF", "0.9", "主線輸入尖峰小時係數(0.25~1.00)", "0.905",
         "主線尖峰小時係數範圍:0.25 ～ 1.00", "0.2", "主線尖峰小時係數範圍:0.25 ～ 1.00", "1.1",
         "主線尖峰小時係數範圍:0.25 ～ 1.00"},
        {"edt_vaPHF", "0.9", "輸入減速車道尖峰小時係數(0.25~1.00)", "0.905",
         "減速車道尖峰小時係數範圍0.25 ～ 1.00", "0.2", "減速車道尖峰小時係數範圍:0.25 ～ 1.00",
         "1.1", "減速車道尖峰小時係數範圍:0.25 ～ 1.00"},
        {"edt_vfhea", "20", "輸入主線大車比例(0~100)", "1000", "主線大車比例範圍0 ～ 100", "", "",
         "101", "主線大車比例範圍:0 ～ 100"},
        {"edt_vahea", "20", "輸入減速車道大車比例(0~100)", "1000", "減速車道大車比例範圍0 ～ 100",
         "", "", "101", "減速車道大車比例範圍:0 ～ 100"},
        {"edt_vfpcu", "1.5", "輸入主線大車之小客車當量(1.0~10.0)", "10.00",
         "主線大車之小客車當量範圍1.0 ～ 10.0", "0.5", "主線大車之小客車當量範圍1.0 ～ 10.0",
         "10.5", "主線大車之小客車當量範圍1.0 ～ 10.0"},
        {"edt_vffw", "1.0", "輸入車道及路肩寬調整因素(0.01~1.00)", "0.015",
         "車道及路肩寬調整因素範圍:0.01 ～ 1.00", "0.00", "車道及路肩寬調整因素範圍:0.01 ～ 1.00",
         "1.01", "車道及路肩寬調整因素範圍:0.01 ～ 1.00"},
        {"edt_ravalue", "45", "輸入主線重車使用第一車道比值", "1000",
         "主線重車使用第一車道比值範圍 0 ～ 100", "", "", "101",
         "主線重車使用第一車道比值範圍 0 ～ 100"},
        {"edt_Lv", "4.4", "輸入車輛長度", "20.00", "車輛長度範圍1.0 ～ 20.0", "0.5",
         "車輛長度範圍1.0 ～ 20.0", "20.5", "車輛長度範圍1.0 ～ 20.0"},
        {"edt_Ld", "2.0", "輸入車輛偵測器長度", "10.00", "車輛偵測器長度範圍2.0 ～ 10.0", "1.9",
         "車輛偵測器長度範圍2.0 ～ 10.0", "12", "車輛偵測器長度範圍2.0 ～ 10.0"},
    };
    begin();
    for (const FieldRefusals& f : fields)
        expectRefusals(w_, env_.messages, f, "警告訊息視窗");
}

// The English words of each field's empty-text and range refusals, and its own reset texts.
TEST_F(OffRampFieldsTest, EnglishRefusals) {
    // The English resets differ from the Chinese table for the share (40, not 45) and for vehicle
    // length (1.0, not 4.4).
    const struct {
        const char* name;
        const char* input; // out of range
        const char* reset;
        const char* empty;
        const char* range;
    } fields[] = {
        {"edt_lannum", "7", "2", "Enter Number of Mainlanes(N)!",
         "Number of Mainlanes(N) Range:2 ～6 "},
        {"edt_vfPHF", "1.1", "0.9", "Enter Peak-Hour Factor!",
         "Peak Hour Factor Range:0.25~1.00(Recommanded:0.75~1.00)"},
        {"edt_vaPHF", "0.2", "0.9", "Enter Peak-Hour Factor of Acceleration Lane(0.25~1.00)!",
         "Peak Hour Factor Range:0.25~1.00(Recommanded:0.75~1.00)"},
        {"edt_vfhea", "101", "20", "Enter % of Heavy Vehicle in Mainlane(0~100)!",
         "% of Heavy Vehicle in Mainlane Range:0 ～ 100(%)(Recommanded:15~30)"},
        {"edt_vahea", "101", "20", "Enter % of Heavy Vehicle in Acceleration Lane!",
         "% of Heavy Vehicle in Acceleration Lane Range:0 ～ 100(Recommanded:15~30)%"},
        {"edt_vfpcu", "11", "1.5", "Enter PCE of Heavy Vehicle(Et)!",
         "PCE of Heavy Vehicle(Et) Range : 1.0 ～ 10.0"},
        {"edt_vffw", "1.01", "1.0", "Enter fw (0.01 ～ 1.00)!", "fw Range:0.01 ～ 1.00"},
        {"edt_ravalue", "101", "40", "Enter % of Heavy Vehicle in Mainlane enter Lane 1 !",
         "% of Heavy Vehicle in Mainlane enter Lane 1 range: 0 ～ 100(%)"},
        {"edt_Lv", "0.5", "1.0", "Enter Vehicle Length!", "Vehicle Length Range:1.0 ～ 20.0(m)"},
        {"edt_Ld", "12", "2.0", "Enter Vehicle Detector(2.0 ～ 10.0 m)!",
         "Vehicle Detector Range:2.0 ～ 10.0(m)"},
    };
    begin(Edition::English);
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        // Cleared per field, so boxTexts must hold exactly the empty-text box and then the range
        // box.
        clearBoxes();
        typeAndEnter(edit(f.name), "");
        typeAndEnter(edit(f.name), f.input);
        EXPECT_EQ(boxTexts(), (QStringList{f.empty, QString::fromUtf8(f.range)}));
        EXPECT_EQ(env_.messages.boxes.back().caption, "Warning");
        EXPECT_EQ(edit(f.name)->text(), f.reset);
    }
    // The flows have only a length test.
    clearBoxes();
    typeAndEnter(w_->medt_vfflow, "");
    // The deceleration flow's too-long text is loaded rather than typed, since it is the case that
    // only a project file brings.
    loadAndEnter(w_->medt_vaflow, "12345");
    EXPECT_EQ(boxTexts(), (QStringList{"Enter Mainlane Flow Rate !",
                                       "Reenter Peak-Hour Flow Rate in Acceleration Lane!"}));
}

// The refused lengths and shares go back to the edition's texts with their up-downs; some
// refusals recalculate and report, others leave the results and the report alone.
TEST_F(OffRampFieldsTest, RefusalTails) {
    begin();
    // Flows and a share are entered first, so the labels and the report hold a result that later
    // refusals must leave untouched.
    typeAndEnter(w_->medt_vfflow, "3000");
    typeAndEnter(w_->medt_vaflow, "300");
    typeAndEnter(w_->edt_ravalue, "60");
    const QString lane1Heavy = w_->lab_Q1h->text();
    const QByteArray reportBefore = report();
    typeAndEnter(w_->edt_ravalue, "101");
    EXPECT_EQ(w_->edt_ravalue->text(), "45");
    // Up-down positions follow their texts: the share as is, lengths scaled by ten, so 4.4 pairs
    // with 44 and 2.0 with 20.
    EXPECT_EQ(w_->UD_ravalue->Position(), 45);
    EXPECT_EQ(w_->lab_Q1h->text(), lane1Heavy) << "no recalculation after a refused share";
    typeAndEnter(w_->edt_Lv, "0.5");
    EXPECT_EQ(w_->edt_Lv->text(), "4.4");
    EXPECT_EQ(w_->UD_Lv->Position(), 44);
    typeAndEnter(w_->edt_Ld, "12");
    EXPECT_EQ(w_->edt_Ld->text(), "2.0");
    EXPECT_EQ(w_->UD_Ld->Position(), 20);
    // None of the three refusals above may rewrite the report.
    EXPECT_EQ(report(), reportBefore);

    // A refused lane count recalculates with 2 lanes in automatic mode.
    typeAndEnter(w_->edt_lannum, "3");
    // Taken with 3 lanes, so a change after the refused 7 shows that a recalculation ran with the
    // reset 2.
    const QString threeLanes = w_->lab_Q_N->text();
    typeAndEnter(w_->edt_lannum, "7");
    EXPECT_EQ(w_->edt_lannum->text(), "2");
    EXPECT_EQ(w_->UD_lannum->Position(), 2);
    EXPECT_NE(w_->lab_Q_N->text(), threeLanes);
    EXPECT_EQ(w_->lab_Q_N->text(), "1596");
}

TEST_F(OffRampFieldsTest, EnglishResetsOfTheLengthAndTheShare) {
    begin(Edition::English);
    typeAndEnter(w_->edt_ravalue, "101");
    EXPECT_EQ(w_->edt_ravalue->text(), "40");
    EXPECT_EQ(w_->UD_ravalue->Position(), 40);
    typeAndEnter(w_->edt_Lv, "0.5");
    EXPECT_EQ(w_->edt_Lv->text(), "1.0");
    EXPECT_EQ(w_->UD_Lv->Position(), 10);
}

// Each step types into one field, answering the recommended-range question where one is asked;
// the last step's refusal shows its box, paints the labels that fell below 0 and clears both
// flows.
TEST_F(OffRampFieldsTest, FlowBalanceRefusals) {
    struct Step {
        const char* field;
        const char* text;
    };
    const struct Case {
        const char* what;
        std::vector<Step> steps;
        // Answers are given in order to whichever question boxes the steps raise. Cases whose
        // shares lie within 15 to 30 ask nothing and so script nothing.
        std::deque<Answer> answers;
        QString message;
        QStringList red;
        QString mainShare;
        QString verdict; // empty: not checked
    } cases[] = {
        {"main line 1376 with no deceleration flow",
         {{"medt_vfflow", "1376"}},
         {},
         kInnerBelow,
         {"lab_Q_N"},
         "20",
         ""},
        {"share 50 % then deceleration flow 900",
         {{"medt_vfflow", "2000"}, {"edt_vahea", "50"}, {"medt_vaflow", "900"}},
         {Answer::Yes},
         kHeavyBelow,
         {"lab_Q1h", "lab_QNh"},
         "20",
         ""},
        {"share 30 % then deceleration flow 1900",
         {{"medt_vfflow", "2000"}, {"edt_vahea", "30"}, {"medt_vaflow", "1900"}},
         {},
         kBothBelow,
         {"lab_Q_N", "lab_Q1h", "lab_QNh"},
         "20",
         ""},
        {"share 30 % then deceleration flow 1500",
         {{"medt_vfflow", "2000"}, {"edt_vahea", "30"}, {"medt_vaflow", "1500"}},
         {},
         kHeavyBelow,
         {"lab_Q1h", "lab_QNh"},
         "20",
         ""},
        {"main-line share 5 % kept",
         {{"medt_vfflow", "2000"}, {"medt_vaflow", "900"}, {"edt_vfhea", "5"}},
         {Answer::Yes},
         kHeavyBelow,
         {"lab_Q1h", "lab_QNh"},
         "20",
         ""},
        {"main line refused as 800 takes 900, then share 25",
         {{"medt_vfflow", "2000"},
          {"medt_vaflow", "900"},
          {"medt_vfflow", "800"},
          {"edt_vfhea", "25"}},
         {},
         kInnerBelow,
         {"lab_Q_N"},
         "20",
         "最內側車道流率必須大於等於0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        begin();
        // The script is set before the first step because a share outside the recommended range
        // asks its question as soon as it is entered.
        env_.messages.script = c.answers;
        for (const Step& step : c.steps)
            typeAndEnter(edit(step.field), step.text);
        // The last box must be the balance refusal itself; with no box at all, the indexing below
        // would be out of range.
        ASSERT_FALSE(env_.messages.boxes.empty());
        EXPECT_EQ(env_.messages.boxes.back().text, c.message);
        EXPECT_EQ(env_.messages.boxes.back().icon, platform::Icon::Exclamation);
        EXPECT_EQ(redDashes(), c.red);
        EXPECT_EQ(flowTexts(), (QStringList{"0", "0", "0", "0"}));
        // Every case expects 20 here, including the one that typed 5 and answered Yes. The refusal
        // therefore also leaves the main-line share at 20, in both the field and its up-down.
        EXPECT_EQ(w_->edt_vfhea->text(), c.mainShare);
        EXPECT_EQ(w_->UD_vfhea->Position(), 20);
        if (!c.verdict.isEmpty()) {
            EXPECT_EQ(w_->lab_suggest->text(), c.verdict);
        }
        // The next key in a flow field brings the calculation's colours back.
        QTest::keyClick(w_->medt_vfflow, Qt::Key_Right);
        EXPECT_TRUE(redDashes().isEmpty());
    }
}

TEST_F(OffRampFieldsTest, FlowsThatPassTheBalance) {
    begin();
    // With the main flow still 0, any deceleration flow above it is refused, and the flow and its
    // 15-minute rate go back to 0.
    typeAndEnter(w_->medt_vaflow, "500");
    EXPECT_EQ(boxTexts(), QStringList{"減速車道流率必須小於等於主線流率"});
    EXPECT_EQ(w_->medt_vaflow->text(), "0");
    EXPECT_EQ(w_->label_vap15->text(), "0");

    // 1377 passes: the calculation finds no inner-lane flow, without a message.
    clearBoxes();
    // 1377 is one above the 1376 that the first balance case refuses.
    typeAndEnter(w_->medt_vfflow, "1377");
    EXPECT_TRUE(env_.messages.boxes.empty());
    EXPECT_EQ(w_->medt_vfflow->text(), "1377");
    EXPECT_EQ(w_->lab_Q_N->text(), "-");
    EXPECT_TRUE(redDashes().isEmpty());

    // The declined share goes back to 20, which passes.
    typeAndEnter(w_->medt_vfflow, "2000");
    typeAndEnter(w_->medt_vaflow, "900");
    clearBoxes();
    // "No" to the share's question must undo the share without a balance refusal, so exactly one
    // box is expected.
    env_.messages.script = {Answer::No};
    typeAndEnter(w_->edt_vfhea, "5");
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].icon, platform::Icon::Question);
    EXPECT_EQ(w_->edt_vfhea->text(), "20");
    EXPECT_EQ(w_->medt_vfflow->text(), "2000");
    EXPECT_EQ(w_->medt_vaflow->text(), "900");
    EXPECT_EQ(w_->label_vfp15->text(), "2223"); // 2000 / 0.9 = 2222.2
}

// Up-down clicks of a share: after a "No" to the question the balance tests the 20 the field
// now holds, not the position clicked.
TEST_F(OffRampFieldsTest, ShareUpDownTestsTheValueInTheField) {
    begin();
    typeAndEnter(w_->medt_vfflow, "2000");
    typeAndEnter(w_->medt_vaflow, "900");
    env_.messages.script = {Answer::Yes};
    typeAndEnter(w_->edt_vfhea, "9"); // H = 180 - 180 = 0 passes
    ASSERT_EQ(w_->medt_vfflow->text(), "2000");
    clearBoxes();
    env_.messages.script = {Answer::No};
    w_->UD_vfhea->stepDown(); // 8 % would give H = -20
    EXPECT_EQ(boxTexts(), QStringList{"超過建議值域(15~30)，是否確定繼續?"});
    EXPECT_EQ(w_->edt_vfhea->text(), "20");
    EXPECT_EQ(w_->UD_vfhea->Position(), 20);
    EXPECT_EQ(w_->medt_vfflow->text(), "2000");

    // Kept, the clicked value is tested and refused with the deceleration lane's own wording.
    typeAndEnter(w_->edt_vfhea, "20");
    env_.messages.script = {Answer::Yes};
    typeAndEnter(w_->edt_vahea, "44"); // H = 400 - 396
    clearBoxes();
    env_.messages.script = {Answer::Yes};
    w_->UD_vahea->stepUp(); // 45 %: H = 400 - 405
    EXPECT_EQ(boxTexts(), (QStringList{"超過建議值域(15~30)，是否確定繼續?", kHeavyBelow}));
    EXPECT_EQ(w_->edt_vahea->text(), "20");
    EXPECT_EQ(w_->UD_vahea->Position(), 20);
    EXPECT_EQ(flowTexts(), (QStringList{"0", "0", "0", "0"}));

    // Flows as a project file may bring them, with no flow left for the inner lane: the
    // deceleration lane's up-down names the inner lane's heavy vehicles where the others name
    // them all.
    w_->medt_vfflow->setText("2000");
    w_->medt_vaflow->setText("1900");
    w_->UD_vahea->setPosition(21);
    clearBoxes();
    w_->UD_vahea->stepUp(); // H = 400 - 418, R = -239.24
    EXPECT_EQ(boxTexts(),
              QStringList{"第一車道大車流率、最內側車道流率和最內側車道大車流率必須大於等"
                          "於0，請增加主線流率或減少減速車道流率"});
    EXPECT_EQ(redDashes(), (QStringList{"lab_Q_N", "lab_Q1h", "lab_QNh"}));
}

// English: each source words the balance its own way; a share's keyboard check after its
// question differs from one inside the recommended range.
TEST_F(OffRampFieldsTest, EnglishBalanceMessages) {
    struct Step {
        const char* field;
        const char* text;
    };
    const struct {
        std::vector<Step> steps;
        std::deque<Answer> answers;
        const char* message;
        const char* verdict;
    } cases[] = {
        {{{"medt_vfflow", "1376"}},
         {},
         "The flow rate in inner lane must be positive!Please increase the flow rate in mainlane "
         "or decrease the flow rate in deceleration lane!",
         ""},
        {{{"medt_vfflow", "2000"}, {"edt_vahea", "30"}, {"medt_vaflow", "1500"}},
         {},
         "Heavy Vehicle flow rate in lane 1 and in inner lane must be positive!Please increase "
         "flow rate in mainlane or decrease flow rate in deceleration lane!",
         ""},
        {{{"medt_vfflow", "2000"}, {"edt_vahea", "30"}, {"medt_vaflow", "1900"}},
         {},
         "Heavy vehicle flow rate in Lane 1,flow rate in inner lane and Heavy vehicle flow rate "
         "must be positive!Please increase flow rate in mainlane or deceleration flow rate in "
         "deceleration lane!",
         ""},
        {{{"medt_vfflow", "2000"}, {"medt_vaflow", "900"}, {"edt_vfhea", "5"}},
         {Answer::Yes},
         "Heavy vehicle flow rate in lane 1 and in inner lane must be positive!Please increase "
         "flow rate in mainlane or decrease flow rate in deceleration lane!",
         ""},
        {{{"medt_vfflow", "2000"},
          {"medt_vaflow", "900"},
          {"medt_vfflow", "800"},
          {"edt_vfhea", "25"}},
         {},
         "Flow rate in inner lane must be positive!Please increase flow rate in mainlane or "
         "decrease flow rate in deceleration lane!",
         "Flow Rate in Inner Lane must be positive!"},
        {{{"medt_vfflow", "2000"},
          {"medt_vaflow", "900"},
          {"medt_vfflow", "800"},
          {"edt_vfhea", "40"}},
         {Answer::Yes},
         "Flow rate in inner lane must be positive!Please increase flow rate in mainlane or "
         "decease flow rate in deceleration lane!",
         "Flow Rate in inner Lane must be positive!"},
        {{{"medt_vfflow", "2000"},
          {"medt_vaflow", "900"},
          {"medt_vfflow", "800"},
          {"edt_vahea", "15"}},
         {},
         "Flow rate in inner lane must be positive!Please increase flow rate in mainlane or "
         "decrease flow rate in deceleration flow rate!",
         ""},
    };
    // Each case starts a fresh English window, so no flow or share carries over from the previous
    // case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        begin(Edition::English);
        env_.messages.script = c.answers;
        for (const Step& step : c.steps)
            typeAndEnter(edit(step.field), step.text);
        ASSERT_FALSE(env_.messages.boxes.empty());
        EXPECT_EQ(env_.messages.boxes.back().text, c.message);
        EXPECT_EQ(env_.messages.boxes.back().caption, "Warning");
        // An empty verdict has a zero first character, which skips the suggestion check.
        if (*c.verdict) {
            EXPECT_EQ(w_->lab_suggest->text(), c.verdict);
        }
    }
}

TEST_F(OffRampFieldsTest, PeakHourFactorChecks) {
    begin();
    // A factor of 1 makes the main 15-minute rate equal the flow, 1700, so the deceleration rate
    // of 900 / 0.5 = 1800 exceeds it.
    typeAndEnter(w_->edt_vfPHF, "1");
    typeAndEnter(w_->medt_vfflow, "1700");
    typeAndEnter(w_->medt_vaflow, "900");
    ASSERT_EQ(w_->label_vfp15->text(), "1700");
    clearBoxes();
    env_.messages.script = {Answer::Yes};
    typeAndEnter(w_->edt_vaPHF, "0.5"); // 900 / 0.5 = 1800 above 1700
    EXPECT_EQ(boxTexts(), (QStringList{"超過建議值域(0.75~1.00)，是否確定繼續?",
                                       "減速車道尖峰15分鐘流率必須小於等於主線尖峰15分鐘流率"}));
    EXPECT_EQ(w_->medt_vaflow->text(), "0");
    EXPECT_EQ(w_->label_vap15->text(), "0");
    // The deceleration factor goes back to "0.9" with position 90, its position being the factor
    // times 100.
    EXPECT_EQ(w_->edt_vaPHF->text(), "0.9");
    EXPECT_EQ(w_->UD_vaPHF->Position(), 90);
    EXPECT_EQ(w_->medt_vfflow->text(), "1700");

    // Only flows from a project file can put the main line below the deceleration lane.
    w_->medt_vfflow->setText("800");
    w_->medt_vaflow->setText("900");
    // The deceleration 15-minute rate is set to 1000 as well. The refusal below must copy that
    // value and the 900 flow into the main line's fields.
    w_->label_vap15->setText("1000");
    clearBoxes();
    typeAndEnter(w_->edt_vfPHF, "0.95");
    EXPECT_EQ(boxTexts(), QStringList{"主線流率必須大於等於減速車道流率"});
    EXPECT_EQ(w_->medt_vfflow->text(), "900");
    EXPECT_EQ(w_->label_vfp15->text(), "1000");
    // The main factor resets as "0.90", with two decimals, where the deceleration factor reset
    // above as "0.9".
    EXPECT_EQ(w_->edt_vfPHF->text(), "0.90");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 90);
}

TEST_F(OffRampFieldsTest, EnglishMainFactorUpDownRefusalHasALowerCaseCaption) {
    begin(Edition::English);
    w_->medt_vfflow->setText("800");
    w_->medt_vaflow->setText("900");
    // A single click down with project-file flows must refuse. Even so, changed_flags[0] is
    // expected to be set.
    w_->UD_vfPHF->stepDown();
    ASSERT_EQ(env_.messages.boxes.size(), 1u);
    EXPECT_EQ(env_.messages.boxes[0].text,
              "Peak-15min Flow Rate in Mainlane must be higher than in Acceleration Lane!");
    EXPECT_EQ(env_.messages.boxes[0].caption, "warning");
    EXPECT_EQ(w_->changed_flags[0], 1);
}

TEST_F(OffRampFieldsTest, UpDownTexts) {
    const struct {
        const char* upDown;
        int from;
        bool up;
        const char* text;
        int flag; // the changed_flags entry set, -1: none
    } cases[] = {
        {"UD_Lv", 11, false, "1", 3},    {"UD_Lv", 199, true, "20", 3},
        {"UD_Ld", 21, false, "2", 4},    {"UD_vfpcu", 99, true, "10", 2},
        {"UD_vfPHF", 99, true, "1", 0},  {"UD_vaPHF", 76, false, "0.75", 1},
        {"UD_lannum", 2, true, "3", -1}, {"UD_ravalue", 45, true, "46", -1},
    };
    begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upDown);
        // Flags and dirty are zeroed per case, so each case sees only the flag that its own click
        // sets.
        std::fill(std::begin(w_->changed_flags), std::end(w_->changed_flags), 0);
        w_->dirty = 0;
        platform::UpDown* ud = upDown(c.upDown);
        ud->setPosition(c.from);
        c.up ? ud->stepUp() : ud->stepDown();
        // An up-down with an associated edit is read through it. Otherwise the edit is found by
        // swapping the UD_ prefix for edt_.
        EXPECT_EQ(ud->Associate() ? ud->Associate()->text()
                                  : edit(QString(c.upDown).replace("UD_", "edt_"))->text(),
                  c.text);
        EXPECT_EQ(w_->dirty, 1);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w_->changed_flags[i], i == c.flag ? 1 : 0) << i;
    }
    EXPECT_TRUE(env_.messages.boxes.empty());

    // Below the recommended range the factor's up-down asks; No puts "0.90" and 90 back.
    env_.messages.script = {Answer::No};
    // Position 75 is the bottom of the recommended 0.75 to 1.00 range, so one step down to 74 asks
    // the question.
    w_->UD_vfPHF->setPosition(75);
    w_->UD_vfPHF->stepDown();
    EXPECT_EQ(boxTexts(), QStringList{"超過建議值域(0.75~1.00)，是否確定繼續?"});
    EXPECT_EQ(w_->edt_vfPHF->text(), "0.90");
    EXPECT_EQ(w_->UD_vfPHF->Position(), 90);
}

TEST_F(OffRampFieldsTest, ManualAdjustmentTickAndUntick) {
    begin();
    enterAdjustableCase();
    w_->dirty = 0;
    // Ticking copies the unadjusted results into the manual fields (1362 is also what lab_q1
    // shows). It enables the manual fields and up-downs, and sets changed_flags[5].
    w_->chk_revise->click();
    EXPECT_EQ(w_->edt_reviseq1->text(), "1362");
    EXPECT_EQ(w_->edt_reviseqN->text(), "1939");
    for (QWidget* c : std::initializer_list<QWidget*>{w_->edt_reviseq1, w_->edt_reviseqN,
                                                      w_->UD_reviseq1, w_->UD_reviseqN})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w_->dirty, 1);
    EXPECT_EQ(w_->changed_flags[5], 1);

    // A manual value is reported beside the others and changes no result.
    typeAndEnter(w_->edt_reviseq1, "2000");
    EXPECT_TRUE(report().contains("2000     pcphpl"));
    // The manual value reaches the report only; lab_q1 keeps the calculated 1362.
    EXPECT_EQ(w_->lab_q1->text(), "1362");
    w_->UD_reviseqN->stepUp();
    EXPECT_EQ(w_->edt_reviseqN->text(), "1940");
    EXPECT_TRUE(w_->edt_reviseqN->Modified());
    EXPECT_TRUE(report().contains("1940     pcphpl"));

    // Unticking disables the controls but keeps their last manual texts.
    w_->chk_revise->click();
    for (QWidget* c : std::initializer_list<QWidget*>{w_->edt_reviseq1, w_->edt_reviseqN,
                                                      w_->UD_reviseq1, w_->UD_reviseqN})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w_->edt_reviseq1->text(), "2000");
    EXPECT_EQ(w_->edt_reviseqN->text(), "1940");
    // Ticked again, the manual flows start over from the unadjusted ones.
    w_->chk_revise->click();
    EXPECT_EQ(w_->edt_reviseq1->text(), "1362");
    EXPECT_EQ(w_->edt_reviseqN->text(), "1939");
}

TEST_F(OffRampFieldsTest, ManualFlowRefusals) {
    const struct {
        Edition edition;
        const char* field;
        const char* input;
        bool typed;
        const char* message; // empty: the beep alone
        const char* text;
    } cases[] = {
        {Edition::Chinese, "edt_reviseq1", "30001", true, "流率範圍0 ～ 30000", "1362"},
        {Edition::Chinese, "edt_reviseqN", "30001", true, "對等流率範圍0 ～ 30000", "1939"},
        {Edition::Chinese, "edt_reviseq1", "1500.5", false, "流率範圍0 ～ 30000", "1362"},
        {Edition::Chinese, "edt_reviseqN", "1.5.0", true, "", "1939"},
        {Edition::Chinese, "edt_reviseq1", "", true, "", "1362"},
        {Edition::Chinese, "edt_reviseq1", "150.5", true, "", "150.5"},
        {Edition::English, "edt_reviseq1", "30001", true, "Flow Rate Range:0 ～ 30000(vph)",
         "1362"},
        {Edition::English, "edt_reviseqN", "123456", false, "Flow Rate Range:0 ～ 30000(vph)",
         "1939"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.input << "'");
        begin(c.edition);
        enterAdjustableCase();
        w_->chk_revise->click();
        // Both fields are zeroed first. A refusal that then shows 1362 or 1939 must therefore take
        // its reset from the unadjusted flows, not from the field's previous text.
        w_->edt_reviseq1->setText("0");
        w_->edt_reviseqN->setText("0");
        clearBoxes();
        platform::Edit* e = edit(c.field);
        // Inputs that typing cannot produce, such as a fraction beyond the field's form or an
        // over-long number, are loaded instead.
        c.typed ? typeAndEnter(e, c.input) : loadAndEnter(e, c.input);
        EXPECT_EQ(e->text(), c.text);
        if (*c.message) {
            EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.message)});
        } else {
            EXPECT_TRUE(env_.messages.boxes.empty());
        }
        // Only the case whose text stays as entered, 150.5, is accepted; every other case must
        // beep exactly once, message or not.
        const bool accepted = QString(c.text) == c.input;
        EXPECT_EQ(env_.messages.beeps.size(), accepted ? 0u : 1u);
    }
}

// With no unadjusted flow to put back ("-"), a refused manual flow becomes "0", which a saved
// case can hold.
TEST_F(OffRampFieldsTest, ManualFlowWithoutUnadjustedFlowResetsToZero) {
    begin();
    enterAdjustableCase();
    w_->chk_revise->click();
    typeAndEnter(w_->edt_lannum, "4");
    typeAndEnter(w_->medt_vaflow, "2300"); // R' = -3: no inner-lane flow
    ASSERT_EQ(w_->lab_q1->text(), "-");
    // The box is disabled once there is no inner-lane flow, yet the manual fields stay enabled, so
    // a refusal still has to reset them.
    ASSERT_FALSE(w_->chk_revise->isEnabled());
    ASSERT_TRUE(w_->edt_reviseq1->isEnabled());
    typeAndEnter(w_->edt_reviseq1, "30001");
    EXPECT_EQ(w_->edt_reviseq1->text(), "0");
    typeAndEnter(w_->edt_reviseqN, "");
    EXPECT_EQ(w_->edt_reviseqN->text(), "0");
}

// A recalculation that puts q1 above 30000 unticks and disables the adjustment and clears it.
TEST_F(OffRampFieldsTest, RecalculationAbove30000ClearsTheManualAdjustment) {
    begin();
    enterAdjustableCase();
    w_->chk_revise->click();
    typeAndEnter(w_->edt_reviseq1, "2000");
    w_->dirty = 0;
    std::fill(std::begin(w_->changed_flags), std::end(w_->changed_flags), 0);
    typeAndEnter(w_->edt_vffw, ".009"); // q1 = 1104 / (0.009 x 0.9 x 0.9009)
    EXPECT_FALSE(w_->chk_revise->isChecked());
    EXPECT_FALSE(w_->chk_revise->isEnabled());
    // Clearing the adjustment counts as a change to it and sets changed_flags[5] again.
    EXPECT_EQ(w_->changed_flags[5], 1);
    for (platform::Edit* e : {w_->edt_reviseq1, w_->edt_reviseqN}) {
        EXPECT_EQ(e->text(), "0");
        EXPECT_FALSE(e->isEnabled());
    }
    for (platform::UpDown* u : {w_->UD_reviseq1, w_->UD_reviseqN}) {
        EXPECT_EQ(u->Position(), 0);
        EXPECT_FALSE(u->isEnabled());
    }
}

// What the editions have beside their words: the help topics of F1 (none for some English
// inputs) and the hints.
TEST_F(OffRampFieldsTest, EditionsDifferInHelpTopicsAndHints) {
    const struct {
        Edition edition;
        std::vector<int> helpTopics; // of the inputs below, where F1 opens one
        const char* fwHint;
        const char* shareUpDownHint;
        const char* listHint;
    } cases[] = {
        {Edition::Chinese,
         {10071, 10066, 10002, 10002, 10002, 10002, 10002, 10002},
         "車道及路肩寬調整因數範圍0.01 ～ 1.00",
         "減速車道大車比例範圍0 ～ 100",
         "設計服務水準選擇值A~F"},
        {Edition::English,
         {50047, 50053, 50037, 50018, 50053},
         "Fw Range:0.01 ～ 1.00",
         "% of Heavy Vehicle in Acceleration Lane Range:0 ～ 100(Suggest:15~30)%",
         "Design LOS:A~F"},
    };
    for (const auto& c : cases) {
        begin(c.edition);
        enterAdjustableCase();
        w_->chk_revise->click();
        // Created after the setup, so its requests hold only the F1 presses below. The Chinese
        // edition opens a topic for all eight inputs, the English for five.
        platform::ScopedRecordingHelp help;
        QWidget* inputs[] = {w_->edt_vaPHF, w_->edt_vfpcu,    w_->edt_ravalue, w_->medt_vaflow,
                             w_->edt_Ld,    w_->edt_reviseq1, w_->cbo_lev2,    w_->chk_revise};
        for (QWidget* input : inputs)
            QTest::keyClick(input, Qt::Key_F1);
        std::vector<int> topics;
        for (const auto& request : help.requests)
            topics.push_back(request.contextId);
        EXPECT_EQ(topics, c.helpTopics);
        EXPECT_EQ(w_->edt_vffw->toolTip(), c.fwHint);
        EXPECT_EQ(w_->UD_vahea->toolTip(), c.shareUpDownHint);
        EXPECT_EQ(w_->cbo_limit->toolTip(), c.listHint);
    }
}

// In manual mode the main line's 15-minute rate is the one its acceptance writes, from a
// single-precision quotient (1800 / 0.9f rounds to 2000), until a calculation writes its own from
// a double one (2000.00005, rounded up to 2001).
TEST_F(OffRampFieldsTest, TailsInManualMode) {
    begin();
    // Switching to manual mode means that accepting an input writes its own 15-minute rate but
    // runs no calculation.
    w_->M_Auto->trigger();
    typeAndEnter(w_->medt_vfflow, "1800");
    EXPECT_EQ(w_->label_vfp15->text(), "2000");
    EXPECT_EQ(w_->lab_Q_N->text(), "-") << "manual mode keeps the last results";
    EXPECT_TRUE(report().contains("1800"));
    // The refused lane count does not recalculate in manual mode, unlike RefusalTails in automatic
    // mode.
    typeAndEnter(w_->edt_lannum, "7");
    EXPECT_EQ(w_->lab_Q_N->text(), "-");

    // setCurrentIndex does not emit activated, which Qt sends only on user choice, so the signal
    // is emitted by hand to reach the window's handler.
    w_->cbo_lev->setCurrentIndex(0);
    emit w_->cbo_lev->activated(0);
    EXPECT_EQ(w_->design_changed, 1);
    EXPECT_EQ(w_->lab_Q_N->text(), "-");

    // The compute button runs the calculation, which rewrites the 15-minute rate and the results.
    w_->btn_com->click();
    EXPECT_EQ(w_->label_vfp15->text(), "2001");
    EXPECT_EQ(w_->lab_Q_N->text(), "423");
}
