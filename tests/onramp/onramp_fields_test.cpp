// The on-ramp window's inputs driven as a user drives them: typing, Enter, Tab, up-down clicks,
// with every box answered through the recording message service.
#include "app/InputProtocol.h"
#include "platform/edit.h"
#include "platform/help.h"
#include "platform/updown.h"
#include "support/OnRampFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using platform::Answer;
using platform::Beep;

namespace {

// Drives one on-ramp window. Its tests read what the fixture's message service recorded, boxes and
// beeps, after each keystroke sequence.
class OnRampFieldsTest : public OnRampFixture {
protected:
    // The window under test; it stays null until begin opens it.
    TChiForm* w = nullptr;

    // Opens a fresh RAMP1 window in the given edition and waits until the frame is active, so that
    // focus moves and key clicks reach the edits. Boxes and beeps recorded while opening are
    // cleared so they do not count against a test.
    void begin(Edition e = Edition::Chinese) {
        start(e);
        w = open("RAMP1");
        frame->activateWindow();
        QTest::qWaitForWindowActive(frame.get());
        env.messages.boxes.clear();
        env.messages.beeps.clear();
    }
    // Looks up an edit by its object name; returns null when no child has that name.
    platform::Edit* edit(const QString& name) { return w->findChild<platform::Edit*>(name); }

    // Replaces the text as typing does and presses Enter.
    void typeAndEnter(platform::Edit* e, const QString& text) {
        e->setFocus();
        // With everything selected, the first typed character replaces the old text, as it does
        // for a user.
        e->selectAll();
        // Nothing will be typed, so Backspace deletes the selection and leaves the field empty.
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        for (QChar c : text) {
            // keyClick takes a Latin-1 char, so other characters, such as full-width digits, go in
            // as key events that carry the character as text.
            if (c.unicode() < 128)
                QTest::keyClick(e, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QTest::keyClick(e, Qt::Key_Return);
    }
    // A text only a project file can bring: longer than the edit takes from the keyboard.
    void loadAndEnter(platform::Edit* e, const QString& text) {
        // setText avoids the keyboard's length limit, but it leaves the edit unmodified.
        // setModified(true) is needed because Enter on an unmodified edit does nothing.
        e->setText(text);
        e->setModified(true);
        QTest::keyClick(e, Qt::Key_Return);
    }
    QStringList boxTexts() const {
        QStringList texts;
        for (const auto& box : env.messages.boxes)
            texts << box.text;
        return texts;
    }
};

} // namespace

// Each row is one refused input. Two-digit lane counts and six-digit flows come through
// loadAndEnter because they are longer than typing allows. The full-width digits and the text with
// a space get no box, only the beep.
TEST_F(OnRampFieldsTest, RefusalsResetTheFieldWithTheirMessage) {
    struct Case {
        const char* field;
        const char* input;
        bool typed;          // false: the text comes as a project file brings it
        const char* message; // empty: the exclamation beep alone
        const char* reset;
    } cases[] = {
        {"edt_lannum", "", true, "輸入主線車道數(2~6)", "2"},
        {"edt_lannum", "1", true, "主線車道數範圍2 ～ 6", "2"},
        {"edt_lannum", "7", true, "主線車道數範圍2 ～ 6", "2"},
        {"edt_lannum", "12", false, "主線車道數範圍2 ～ 6", "2"},
        {"edt_lannum", "a", true, "", "2"},
        {"edt_vfPHF", "1.1", true, "主線尖峰小時係數範圍: 0.25 ～ 1.00", "0.9"},
        {"edt_vfPHF", "0.2", true, "主線尖峰小時係數範圍: 0.25 ～ 1.00", "0.9"},
        {"edt_vfPHF", "0.9.", true, "", "0.9"},
        {"edt_vfPHF", "", true, "輸入主線尖峰小時係數(0.25~1.00)", "0.9"},
        {"edt_vffw", ".008", true, "車道及路肩寬調整因素範圍:0.01 ～ 1.00", "1.0"},
        {"edt_vffw", "1.01", true, "車道及路肩寬調整因素範圍:0.01 ～ 1.00", "1.0"},
        {"edt_vfpcu", "10.5", true, "主線大車之小客車當量範圍1.0 ～ 10.0", "1.5"},
        {"edt_vfhea", "101", true, "主線大車比例值範圍:0 ～ 100", "20"},
        {"edt_vfhea", "-1", true, "", "20"},
        {"edt_vfhea", "1 2", true, "", "20"},
        {"medt_fflow", "", true, "請輸入主線流量", "0"},
        {"medt_fflow", "12a", true, "", "0"},
        {"medt_fflow", "123456", false, "請重新輸入主線流量", "0"},
        {"medt_vrp15", "１２", true, "", "0"},
        {"edt_small_percent", "101", true, "內車道小車佔主線小車百分比範圍0 ～ 100(%)", "60"},
        {"edt_rate", "101", true, "加速車道小車流率/匝道小車流率比範圍0 ～ 100(%)", "85"},
    };
    begin();
    // Boxes and beeps are cleared per row, so each expectation sees only the reaction to that
    // row's input.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " '" << c.input << "'");
        env.messages.boxes.clear();
        env.messages.beeps.clear();
        platform::Edit* e = edit(c.field);
        if (c.typed)
            typeAndEnter(e, QString::fromUtf8(c.input));
        else
            loadAndEnter(e, c.input);
        // The refused field goes back to the row's reset value and is left unmodified, so leaving
        // the field afterwards does not check it again.
        EXPECT_EQ(e->text(), c.reset);
        EXPECT_FALSE(e->Modified());
        // Exactly one exclamation beep in every row, whether a box follows or not.
        EXPECT_EQ(env.messages.beeps, std::vector<Beep>{Beep::Exclamation});
        // A row with an empty message expects no box at all.
        if (*c.message) {
            ASSERT_EQ(env.messages.boxes.size(), 1u);
            EXPECT_EQ(env.messages.boxes[0].text, QString::fromUtf8(c.message));
            // The caption is the same for every refused value, checked here in the Chinese
            // edition.
            EXPECT_EQ(env.messages.boxes[0].caption, "警告訊息視窗");
            EXPECT_EQ(env.messages.boxes[0].icon, platform::Icon::Exclamation);
        } else {
            EXPECT_TRUE(env.messages.boxes.empty());
        }
    }
}

// A valid lane count sets its two companion percentages (4 lanes give 35 and 0). A refused one, 9,
// puts the lane count back to 2 on both the edit and its up-down, with the companions at 60 and
// 75.
TEST_F(OnRampFieldsTest, RefusedLaneCountAndFlowsResetTheirCompanions) {
    begin();
    typeAndEnter(edit("edt_lannum"), "4");
    EXPECT_EQ(w->edt_small_percent->text(), "35");
    EXPECT_EQ(w->edt_heavy_percent->text(), "0");
    typeAndEnter(edit("edt_lannum"), "9");
    EXPECT_EQ(w->edt_small_percent->text(), "60");
    EXPECT_EQ(w->edt_heavy_percent->text(), "75");
    EXPECT_EQ(w->UD_lannum->Position(), 2);

    // Valid flows come first so that lab_check holds a non-zero result, which gives the later
    // unchanged check some meaning.
    typeAndEnter(w->medt_fflow, "3000");
    typeAndEnter(w->medt_vrflow, "800");
    const QString check = w->lab_check->text();
    ASSERT_NE(check, "0");
    typeAndEnter(w->medt_fflow, "3x");
    // The refused main-line flow zeroes its peak rate and the main-line results that come from it.
    EXPECT_EQ(w->medt_vfp15->text(), "0");
    EXPECT_EQ(w->lab_Qfc1->text(), "0");
    EXPECT_EQ(w->lab_Qft->text(), "0");
    // No recalculation after a refused flow: the other results stay as they were.
    EXPECT_EQ(w->lab_check->text(), check);
}

// Each row types a value and, when a question box is expected, answers it from the script. Below
// the recommended range Yes keeps the value and No restores the edition's default. The PHF default
// is restored as "0.90", not as the text it had before. The up-down position follows the kept
// value: PHF in hundredths, heavy percentage as is.
TEST_F(OnRampFieldsTest, RecommendedRangeQuestion) {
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
        env.messages.boxes.clear();
        // The scripted answer is consumed only when the question box is shown.
        env.messages.script = {c.answer};
        platform::Edit* e = edit(c.field);
        typeAndEnter(e, c.input);
        ASSERT_EQ(env.messages.boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(env.messages.boxes[0].caption, "Warning");
            EXPECT_EQ(env.messages.boxes[0].icon, platform::Icon::Question);
        }
        EXPECT_EQ(e->text(), c.text);
        // Each edit's up-down has the same name with the "edt_" prefix replaced by "UD_".
        const QString upDown = QString(c.field).replace("edt_", "UD_");
        EXPECT_EQ(w->findChild<platform::UpDown*>(upDown)->Position(), c.position);
        // An answer left unused by a row without a question must not carry over into the next row.
        env.messages.script.clear();
    }
}

// The peak rate is the flow divided by the factor and rounded up, and the flow is the rate times
// the factor, also rounded up. In exact decimals 260 / 0.26 is 1000, so 1001 only comes from a
// single-precision quotient that lands just above 1000. In the same arithmetic 1800 / 0.9 stays at
// 2000. 1053 × 0.95 = 1000.35 goes up to 1001.
TEST_F(OnRampFieldsTest, FlowsAndPeakRatesAreCoupledInSinglePrecision) {
    begin();
    // 0.26 is below the recommended factor range, so the question is asked and answered Yes.
    env.messages.script = {Answer::Yes};
    typeAndEnter(w->edt_vfPHF, "0.26");
    typeAndEnter(w->medt_fflow, "260");
    EXPECT_EQ(w->medt_vfp15->text(), "1001");
    EXPECT_EQ(w->UD_vfPHF->Position(), 26);

    typeAndEnter(w->edt_vfPHF, "0.95");
    EXPECT_EQ(w->medt_vfp15->text(), "274"); // 260 / 0.95 = 273.68
    typeAndEnter(w->medt_vfp15, "1053");
    EXPECT_EQ(w->medt_fflow->text(), "1001");

    typeAndEnter(w->edt_vrPHF, "0.9");
    typeAndEnter(w->medt_vrflow, "1800");
    EXPECT_EQ(w->medt_vrp15->text(), "2000");

    // Up-down positions follow the exact decimal ceiling of the accepted text.
    env.messages.script = {Answer::Yes, Answer::Yes};
    typeAndEnter(w->edt_vfPHF, "0.28");
    EXPECT_EQ(w->UD_vfPHF->Position(), 28);
    typeAndEnter(w->edt_vfPHF, ".255");
    // .255 × 100 = 25.5, whose ceiling is 26. 1.55 × 10 = 15.5 likewise gives 16.
    EXPECT_EQ(w->UD_vfPHF->Position(), 26);
    typeAndEnter(w->edt_vfpcu, "1.55");
    EXPECT_EQ(w->UD_vfpcu->Position(), 16);
}

// Up-down steps write their text straight into the edit. That text is a scaled, shortest form:
// position 10 for the passenger-car equivalent gives "1", and 100 gives "10". Each step also sets
// the field's changed flag without leaving the edit modified.
TEST_F(OnRampFieldsTest, UpDownClicks) {
    begin();
    typeAndEnter(w->edt_lannum, "4");
    // Stepping the lane count to 5 updates the companion percentages just as typing does.
    w->UD_lannum->stepUp();
    EXPECT_EQ(w->edt_lannum->text(), "5");
    EXPECT_EQ(w->edt_small_percent->text(), "28");
    EXPECT_EQ(w->edt_heavy_percent->text(), "0");

    w->UD_vfpcu->setPosition(11);
    w->UD_vfpcu->stepDown();
    EXPECT_EQ(w->edt_vfpcu->text(), "1");
    EXPECT_EQ(w->changed_flags[2], 1);
    w->UD_vfpcu->setPosition(99);
    w->UD_vfpcu->stepUp();
    EXPECT_EQ(w->edt_vfpcu->text(), "10");

    // The factor's up-down writes the shortest text and asks below the recommended range.
    w->UD_vfPHF->setPosition(91);
    w->UD_vfPHF->stepDown();
    EXPECT_EQ(w->edt_vfPHF->text(), "0.9");
    EXPECT_FALSE(w->edt_vfPHF->Modified());
    EXPECT_EQ(w->changed_flags[0], 1);
    w->UD_vfPHF->setPosition(26);
    env.messages.boxes.clear();
    env.messages.script = {Answer::No};
    // Position 25 is below the recommended range. The answer No restores "0.90" and position 90
    // instead of keeping 0.25.
    w->UD_vfPHF->stepDown();
    ASSERT_EQ(env.messages.boxes.size(), 1u);
    EXPECT_EQ(w->edt_vfPHF->text(), "0.90");
    EXPECT_EQ(w->UD_vfPHF->Position(), 90);
}

// In the English edition the main line's flow and peak rate may not fall below the ramp's. A
// main-line flow of 500 under the ramp's 800 is raised to 800, and the main-line peak rate is set
// to the ramp's.
TEST_F(OnRampFieldsTest, EnglishCrossChecksBetweenMainLineAndRamp) {
    begin(Edition::English);
    // The ramp's flows as a project file brings them.
    w->medt_vrflow->setText("800");
    w->medt_vrp15->setText("889");
    typeAndEnter(w->medt_fflow, "500");
    ASSERT_EQ(boxTexts(), QStringList{"Mainlane Flow Rate must be higher than Ramp Flow Rate!"});
    EXPECT_EQ(env.messages.boxes[0].caption, "Warning");
    EXPECT_EQ(w->medt_fflow->text(), "800");
    EXPECT_EQ(w->medt_vfp15->text(), w->medt_vrp15->text());

    env.messages.boxes.clear();
    typeAndEnter(w->medt_fflow, "800");
    EXPECT_TRUE(env.messages.boxes.empty());

    // A ramp factor that would raise the ramp's rate above the main line's clears the ramp.
    env.messages.script = {Answer::Yes};
    typeAndEnter(w->edt_vrPHF, "0.5");
    EXPECT_EQ(boxTexts().last(), "Peak-15min Flow Rate in Mainlane must be higher than in Ramp!");
    // 800 / 0.5 = 1600 would exceed the main line's 889, so both ramp values are cleared and the
    // factor goes back to 0.9.
    EXPECT_EQ(w->medt_vrflow->text(), "0");
    EXPECT_EQ(w->medt_vrp15->text(), "0");
    EXPECT_EQ(w->edt_vrPHF->text(), "0.9");
    EXPECT_EQ(w->UD_vrPHF->Position(), 90);
}

// In automatic mode every accepted value recalculates; peak rates 3000 and 800 give 1948 in
// lab_check. After the switch to manual mode an accepted value is still written into the report
// file, but the results shown stay as they were.
TEST_F(OnRampFieldsTest, TailsInAutomaticAndManualMode) {
    begin();
    typeAndEnter(w->medt_vfp15, "3000");
    typeAndEnter(w->medt_vrp15, "800");
    EXPECT_EQ(w->lab_check->text(), "1948");

    // Triggering M_Auto while it is checked switches to manual mode.
    w->M_Auto->trigger();
    env.messages.boxes.clear();
    typeAndEnter(w->medt_vfp15, "1000");
    EXPECT_EQ(w->lab_check->text(), "1948") << "manual mode keeps the last results";
    QFile report(w->report_path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report is rewritten with the new main-line rate even though the results were not
    // recalculated.
    EXPECT_TRUE(report.readAll().contains("1000  vph"));

    // A combo change marks the design changed and, in manual mode, only rewrites the report.
    w->cbo_lev->setCurrentIndex(0);
    emit w->cbo_lev->activated(0);
    EXPECT_EQ(w->design_changed, 1);
    EXPECT_EQ(w->lab_check->text(), "1948");
}

TEST_F(OnRampFieldsTest, EnterWithoutAChangeDoesNothingAndF1OpensTheFieldsHelp) {
    begin();
    platform::RecordingHelp help;
    platform::setHelp(&help);
    w->medt_fflow->setFocus();
    QTest::keyClick(w->medt_fflow, Qt::Key_Return);
    // An unchanged field accepts Enter without marking the case dirty.
    EXPECT_EQ(w->dirty, 0);
    QTest::keyClick(w->edt_vfPHF, Qt::Key_F1);
    QTest::keyClick(w->edt_vfpcu, Qt::Key_F1);
    // The recorder is detached before it leaves scope; it has already captured both requests.
    platform::setHelp(nullptr);
    ASSERT_EQ(help.requests.size(), 2u);
    // Each field opens its own help context: the peak-hour factor one id and the passenger-car
    // equivalent another.
    EXPECT_EQ(help.requests[0].contextId, 10071);
    EXPECT_EQ(help.requests[1].contextId, 10066);
    EXPECT_TRUE(env.messages.boxes.empty());
}

TEST_F(OnRampFieldsTest, LeavingAChangedFieldWithTabCommitsIt) {
    begin();
    w->edt_lannum->setFocus();
    w->edt_lannum->selectAll();
    // The edit holds the new value but has not been committed with Enter.
    QTest::keyClicks(w->edt_lannum, "3");
    QTest::keyClick(w->edt_lannum, Qt::Key_Tab);
    // 43 is the companion percentage for 3 lanes, so the Tab commit ran the same path as Enter and
    // marked the case dirty.
    EXPECT_EQ(w->edt_small_percent->text(), "43");
    EXPECT_EQ(w->dirty, 1);
}

// The frame's Undo, Cut and Paste act on the edits of the active window. Undo reverts both fields
// typed in and then disables the undo button.
TEST_F(OnRampFieldsTest, EditingCommandsActOnTheActiveWindowsEdits) {
    begin();
    w->edt_anaman->setFocus();
    QTest::keyClicks(w->edt_anaman, "Lin");
    w->edt_anayear->setFocus();
    QTest::keyClicks(w->edt_anayear, "2030");
    frame->EditUndo();
    EXPECT_EQ(w->edt_anaman->text(), "");
    EXPECT_EQ(w->edt_anayear->text(), "");
    EXPECT_FALSE(frame->sbtn_undo->isEnabled());

    w->edt_anaman->setText("Chen");
    w->edt_anaman->setFocus();
    w->edt_anaman->selectAll();
    frame->EditCut();
    EXPECT_EQ(QApplication::clipboard()->text(), "Chen");
    EXPECT_EQ(w->edt_anaman->text(), "");
    // Cutting counts as an edit, so the field is left modified and will be checked when committed.
    EXPECT_TRUE(w->edt_anaman->Modified());

    w->edt_compan->setFocus();
    frame->EditPaste();
    EXPECT_EQ(w->edt_compan->text(), "Chen");
    // After the paste nothing is selected, so the copy button goes off.
    EXPECT_FALSE(frame->sbtn_copy->isEnabled());

    // With the focus on a combo box the commands find no edit.
    w->cbo_lev->setFocus();
    QApplication::clipboard()->setText("x");
    frame->EditCut();
    // With no edit found, the clipboard keeps what it had.
    EXPECT_EQ(QApplication::clipboard()->text(), "x");
}
