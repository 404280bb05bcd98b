// What both analysis windows do alike, over both windows: the close prompt, the room of the case
// area's fields, a field committed by Tab and the frame's editing commands.
#include "app/ui/InputProtocol.h"
#include "platform/Edit.h"
#include "support/FieldsFit.h"
#include "support/FrameFixture.h"
#include "support/OffRampFixture.h"
#include "support/OnRampFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <functional>

using platform::Answer;

namespace {

// Fixed time of the frame fixture; the date cases set the picker one day past it so a change is
// seen.
const QDateTime kNow = FrameFixture::kNow;

// Pairs a trace name with a factory, so each case runs against TChiForm or TChiForm1 through the
// shared AnalysisWindow type.
struct Kind {
    const char* name;
    AnalysisWindow* (*make)();
};
const Kind kOnRamp{"on-ramp", []() -> AnalysisWindow* { return new TChiForm; }};
const Kind kOffRamp{"off-ramp", []() -> AnalysisWindow* { return new TChiForm1; }};

using Change = std::function<void(AnalysisWindow&)>;

// A missing field fails the test with its name before the caller uses the pointer.
platform::Edit* edit(AnalysisWindow& w, const char* name) {
    auto* found = w.findChild<platform::Edit*>(name);
    EXPECT_TRUE(found) << name;
    return found;
}

// Types one digit into the field as a user would, so change tracking sees a key press and not a
// setText call.
Change typeFive(const char* name) {
    return [name](AnalysisWindow& w) {
        platform::Edit* field = edit(w, name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_5);
    };
}

class AnalysisWindowTest : public FrameFixture {
protected:
    // Adds the window to an already started frame under the name RAMP1, which the close prompt
    // quotes; begin also starts the frame and activates it so focus and the editing commands work.
    AnalysisWindow* open(const Kind& kind) {
        AnalysisWindow* window = kind.make();
        addWindow(window, "RAMP1");
        return window;
    }
    AnalysisWindow* begin(const Kind& kind) {
        start();
        AnalysisWindow* window = open(kind);
        activateFrame();
        return window;
    }
};

} // namespace

// Each case opens a fresh window, makes one change and closes it with the scripted answer: Cancel
// keeps it open, No closes it unsaved, and Yes reaches a save dialog that is cancelled, so the
// window stays. An unchanged window closes without a prompt.
TEST_F(AnalysisWindowTest, ClosePromptAnswers) {
    const Change nothing = [](AnalysisWindow&) {};
    const Change design = [](AnalysisWindow& w) { w.design_changed = 1; };
    const struct {
        const Kind& kind;
        const char* change;
        Change make;
        std::optional<Answer> answer; // no prompt expected when empty
        bool closes;
    } cases[] = {
        {kOnRamp, "nothing", nothing, std::nullopt, true},
        {kOnRamp, "edt_anaman", typeFive("edt_anaman"), Answer::Cancel, false},
        {kOnRamp, "edt_anaman", typeFive("edt_anaman"), Answer::No, true},
        {kOnRamp, "edt_anaman", typeFive("edt_anaman"), Answer::Yes,
         false}, // the save dialog is cancelled
        {kOnRamp, "edt_rate", typeFive("edt_rate"), Answer::No, true},
        {kOnRamp, "date",
         [](AnalysisWindow& w) { w.DateTimePicker->setDate(kNow.date().addDays(1)); },
         Answer::Cancel, false},
        {kOnRamp, "design", design, Answer::Cancel, false},

        {kOffRamp, "nothing", nothing, std::nullopt, true},
        {kOffRamp, "edt_anaman", typeFive("edt_anaman"), Answer::Cancel, false},
        {kOffRamp, "edt_Lv", typeFive("edt_Lv"), Answer::No, true},
        {kOffRamp, "edt_anaman", typeFive("edt_anaman"), Answer::Yes,
         false}, // the save dialog is cancelled
        {kOffRamp, "manual flow",
         [](AnalysisWindow& window) {
             // Manual flows are enabled and the change marks cleared first, so only the digit
             // typed into edt_reviseq1 counts as the change.
             auto& w = static_cast<TChiForm1&>(window);
             w.chk_revise->setChecked(true);
             w.enableManualFlows();
             w.clearChangeMarks();
             w.edt_reviseq1->setFocus();
             QTest::keyClick(w.edt_reviseq1, Qt::Key_5);
         },
         Answer::Cancel, false},
        {kOffRamp, "date",
         [](AnalysisWindow& w) {
             // As the field behaviours install the date picker.
             w.protocol->addDatePicker(w.DateTimePicker, 0);
             w.DateTimePicker->setDate(kNow.date().addDays(1));
         },
         Answer::Cancel, false},
        {kOffRamp, "UD_Lv", [](AnalysisWindow& w) { w.changed_flags[TChiForm1::LvChanged] = 1; },
         Answer::Cancel, false},
        {kOffRamp, "manual adjustment ticked",
         [](AnalysisWindow& w) { w.changed_flags[TChiForm1::ReviseChanged] = 1; }, Answer::Cancel,
         false},
        {kOffRamp, "design", design, Answer::Cancel, false},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + ": " + c.change);
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        AnalysisWindow* w = open(c.kind);
        c.make(*w);
        EXPECT_EQ(closeAnswering(w, c.answer, "您要將變更儲存到RAMP1嗎？"), c.closes);
        // The save item stays visible exactly while the window is still open.
        EXPECT_EQ(frame_->FileSaveItem->isVisible(), !c.closes);
        // A window left open is closed with No so the next case starts alone.
        if (!c.closes) {
            env_.messages.script = {Answer::No};
            EXPECT_TRUE(closeWindow(w));
        }
    }
}

// For each window, font face and edition, the fields must fit both before and after Calculate
// writes a verdict into lab_suggest, which the flows are chosen to make as long as it gets.
TEST_F(AnalysisWindowTest, FieldsInTheCaseAreaNeitherOverlapNorAreCut) {
    const struct {
        const Kind& kind;
        // Flows that bring a verdict: over capacity in the on-ramp window, with its longest one.
        std::vector<std::pair<const char*, const char*>> flows;
    } kinds[] = {
        {kOnRamp,
         {{"medt_fflow", "3000"},
          {"medt_vrflow", "800"},
          {"medt_vfp15", "3334"},
          {"medt_vrp15", "889"}}},
        {kOffRamp, {{"medt_vfflow", "3000"}, {"medt_vaflow", "300"}}},
    };
    // The interface font follows the locale: a Latin face, or the CJK face with taller lines.
    const QFont programFont = QApplication::font();
    for (const auto& k : kinds)
        for (const char* family : {"DejaVu Sans", "Noto Sans CJK TC"})
            for (Edition edition : {Edition::Chinese, Edition::English}) {
                SCOPED_TRACE(std::string(k.kind.name) + ", " + family +
                             (edition == Edition::English ? " en" : " zh"));
                // The font is set before start so the frame is built with it, and the frame is
                // reset at the end so the next pass builds afresh.
                QApplication::setFont(QFont(family, 9));
                start(edition);
                AnalysisWindow* w = k.kind.make();
                addAtFrameSize(w, {1024, 768});
                expectFieldsFit(*w);
                for (const auto& [name, flow] : k.flows)
                    edit(*w, name)->setText(flow);
                w->Calculate();
                QCoreApplication::processEvents();
                EXPECT_FALSE(w->findChild<QLabel*>("lab_suggest")->text().isEmpty());
                expectFieldsFit(*w);
                frame_.reset();
            }
    // The program font is restored so later tests lay out as before.
    QApplication::setFont(programFont);
}

// Tab out of a changed field commits it: 3 lanes on-ramp updates edt_small_percent to 43 and sets
// dirty to 1, while 500 off-ramp, more than the main flow allows, brings one message box and
// resets the field to 0.
TEST_F(AnalysisWindowTest, LeavingAChangedFieldWithTabCommitsIt) {
    const struct {
        const Kind& kind;
        const char* field;
        const char* typed;
        QStringList boxes;
        // A field that shows the commit, and its text.
        const char* shown;
        const char* shownText;
        std::optional<int> dirty;
    } cases[] = {
        {kOnRamp, "edt_lannum", "3", {}, "edt_small_percent", "43", 1},
        {kOffRamp,
         "medt_vaflow",
         "500",
         {"減速車道流率必須小於等於主線流率"},
         "medt_vaflow",
         "0",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name);
        AnalysisWindow* w = begin(c.kind);
        platform::Edit* field = edit(*w, c.field);
        field->setFocus();
        // Selecting all makes the typed text replace the field's text.
        field->selectAll();
        QTest::keyClicks(field, c.typed);
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(env_.messages.boxTexts(), c.boxes);
        EXPECT_EQ(edit(*w, c.shown)->text(), c.shownText);
        if (c.dirty) {
            EXPECT_EQ(w->dirty, *c.dirty);
        }
    }
}

// Undo, Copy, Cut and Paste of the frame act on the focused edit of the active window: one Undo
// reverts both typed edits and disables the undo button, Cut after Copy puts the same text on the
// clipboard, and the cut is undone.
TEST_F(AnalysisWindowTest, EditingCommandsActOnTheActiveWindowsEdits) {
    struct Typed {
        const char* field;
        const char* typed;
        const char* afterUndo;
    };
    const struct {
        const Kind& kind;
        // Two edits typed into; one Undo puts both back.
        Typed typed[2];
        // An edit copied and cut whole (its text set first when given), then the cut undone.
        const char* cut;
        const char* cutText;
        bool setCutText;
        // What makes the pasted-into edit take input.
        Change beforePaste;
        const char* pastedInto;
        const char* pasted;
    } cases[] = {
        {kOnRamp,
         {{"edt_anaman", "Lin", ""}, {"edt_anayear", "2030", ""}},
         "edt_anaman",
         "Chen",
         true,
         [](AnalysisWindow&) {},
         "edt_compan",
         "Chen"},
        {kOffRamp,
         {{"edt_ravalue", "5", "45"}, {"edt_Ld", "3", "2.0"}},
         "edt_Lv",
         "4.4",
         false,
         [](AnalysisWindow& w) {
             enterAdjustableCase(static_cast<TChiForm1&>(w));
             static_cast<TChiForm1&>(w).chk_revise->click();
         },
         "edt_reviseqN",
         "1500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.name);
        AnalysisWindow* w = begin(c.kind);
        for (const Typed& t : c.typed) {
            platform::Edit* field = edit(*w, t.field);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, t.typed);
        }
        // One Undo restores both fields to their text from before the typing, empty or defaulted.
        frame_->EditUndo();
        for (const Typed& t : c.typed)
            EXPECT_EQ(edit(*w, t.field)->text(), t.afterUndo) << t.field;
        EXPECT_FALSE(frame_->sbtn_undo->isEnabled());

        platform::Edit* cut = edit(*w, c.cut);
        if (c.setCutText)
            cut->setText(c.cutText);
        cut->setFocus();
        cut->selectAll();
        frame_->EditCopy();
        EXPECT_EQ(QApplication::clipboard()->text(), c.cutText);
        // The clipboard is overwritten first so Cut is proved to write the text again.
        QApplication::clipboard()->setText("x");
        frame_->EditCut();
        EXPECT_EQ(QApplication::clipboard()->text(), c.cutText);
        EXPECT_EQ(cut->text(), "");
        EXPECT_TRUE(cut->Modified());
        frame_->EditUndo();
        EXPECT_EQ(cut->text(), c.cutText);

        // The off-ramp manual flow field takes input only after entering an adjustable case and
        // ticking chk_revise.
        c.beforePaste(*w);
        platform::Edit* pastedInto = edit(*w, c.pastedInto);
        pastedInto->setFocus();
        pastedInto->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        frame_->EditPaste();
        EXPECT_EQ(pastedInto->text(), c.pasted);
        EXPECT_TRUE(pastedInto->Modified());
        // After the paste nothing is selected, so Copy is disabled.
        EXPECT_FALSE(frame_->sbtn_copy->isEnabled());

        // With the focus on a combo box the commands find no edit.
        w->cbo_lev->setFocus();
        QApplication::clipboard()->setText("x");
        frame_->EditCut();
        // The clipboard still holds x, so Cut found no edit to act on.
        EXPECT_EQ(QApplication::clipboard()->text(), "x");
    }
}
