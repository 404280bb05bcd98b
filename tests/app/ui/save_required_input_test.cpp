// Save, Save As and the close prompt's Yes with a required input emptied: the command stops with
// the missing-input warning wherever the focus is, and the field keeps its own check for later.
#include "app/ui/AnalysisWindowFactory.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Edit.h"
#include "support/FrameFixture.h"
#include "support/Typing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTest>

using platform::Answer;
using platform::Beep;

namespace {

// ClosePromptYes answers Yes to the save-changes question of the window's close, which adds that
// question's box and beep before the warning.
enum class Command { Save, SaveAs, ClosePromptYes };
// InField empties the edit with keystrokes and keeps the focus in it; Elsewhere empties it with
// setText and then types into edt_anaman.
enum class Focus { InField, Elsewhere };

struct Field {
    const char* what;
    int kind; // the window's Tag
    const char* name;
    // The field's own message when it is left empty: Chinese, English; none beeps alone.
    const char* leftEmpty[2];
};

// The third field's own messages are empty, so leaving it empty only beeps.
const Field kFields[] = {
    {"on-ramp rate",
     kOnRampKind,
     "edt_rate",
     {"輸入加速車道小車流率/匝道小車流率比(0 ～ 100)",
      "Enter % of Car in Ramp enter Acceleration Lane!"}},
    {"off-ramp vehicle length", kOffRampKind, "edt_Lv", {"輸入車輛長度", "Enter Vehicle Length!"}},
    {"off-ramp manual flow, adjustment ticked", kOffRampKind, "edt_reviseq1", {"", ""}},
};

class SaveRequiredInputTest : public FrameFixture {
protected:
    // Every kind other than kOnRampKind opens an off-ramp window.
    AnalysisWindow* openCase(const Field& field) {
        if (field.kind == kOnRampKind)
            return openWindow<TChiForm>("RAMP1");
        auto* w = openWindow<TChiForm1>("RAMP1");
        if (QString(field.name) == "edt_reviseq1") {
            // Two lanes with flow left for the inner one, so that the adjustment can be ticked.
            typeAndEnter(w->edt_ravalue, "45");
            typeAndEnter(w->medt_vfflow, "3000");
            typeAndEnter(w->medt_vaflow, "300");
            // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
            // value.
            EXPECT_TRUE(w->chk_revise->isEnabled());
            w->chk_revise->click();
            EXPECT_TRUE(w->edt_reviseq1->isEnabled());
        }
        return w;
    }
    // One case of the table: the required input emptied as `focus` says, then the command.
    void expectSaveStopped(const Field& field, Command command, Focus focus) {
        const bool english = edition() == Edition::English;
        activateFrame();
        AnalysisWindow* w = openCase(field);
        platform::Edit* edit = w->findChild<platform::Edit*>(field.name);
        const QString before = edit->text();
        // A field that starts empty would make emptying it prove nothing.
        ASSERT_FALSE(before.isEmpty());
        // Typed, so that the case is changed before the command.
        if (focus == Focus::InField) {
            edit->setFocus();
            edit->selectAll();
            // Typing 1 and then Backspace empties the field through key events, so the window
            // marks the case changed (dirty 1).
            QTest::keyClick(edit, Qt::Key_1);
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            edit->setText("");
            w->edt_anaman->setFocus();
            QTest::keyClicks(w->edt_anaman, "Li");
        }
        ASSERT_TRUE(edit->text().isEmpty());
        ASSERT_EQ(w->dirty, 1);
        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        // The prepared answer gives any save dialog a path, so a file written despite the stop
        // would appear in work.
        dialogs_.answers = {env_.sandbox.work() + "/case.KEB"};

        // Each command ends in one exclamation beep for the warning; the close prompt adds one of
        // its own.
        std::vector<Beep> beeps{Beep::Exclamation};
        QStringList texts;
        switch (command) {
        case Command::Save:
            // Ctrl+S is sent to whichever widget has the focus, so the shortcut is reached from
            // the field or from edt_anaman.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            break;
        case Command::SaveAs:
            frame_->FileSaveAsItem->trigger();
            break;
        case Command::ClosePromptYes:
            env_.messages.script = {Answer::Yes};
            // The stopped save keeps the window, so closeWindow reports false.
            EXPECT_FALSE(closeWindow(w));
            beeps.push_back(Beep::Exclamation);
            texts << (english ? "The file has changed. Save Changes？"
                              : "您要將變更儲存到RAMP1嗎？");
            break;
        }
        // The Chinese warning is always the same. The English one reads "Please enter value!" only
        // for Save As on an on-ramp window and "Please input value!" otherwise.
        if (!english)
            texts << "請輸入數值";
        else if (command == Command::SaveAs && field.kind == kOnRampKind)
            texts << "Please enter value!";
        else
            texts << "Please input value!";
        EXPECT_EQ(env_.messages.boxTexts(), texts);
        EXPECT_EQ(env_.messages.beeps, beeps);
        // back() is read only when a box was recorded.
        if (!env_.messages.boxes.empty()) {
            const platform::RecordingMessages::Box& box = env_.messages.boxes.back();
            EXPECT_EQ(box.caption, english ? "Warning" : "警告訊息視窗");
            EXPECT_EQ(box.icon, platform::Icon::Exclamation);
            EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        }
        EXPECT_TRUE(dialogs_.presets.empty());
        EXPECT_TRUE(noCaseFileWritten());
        // The stopped command leaves the field empty, the case changed and no file path set.
        EXPECT_EQ(edit->text(), "");
        EXPECT_EQ(w->dirty, 1);
        EXPECT_EQ(w->file_path, "");

        if (focus == Focus::InField) {
            // Leaving the field afterwards runs its own check once, as before.
            ASSERT_EQ(QApplication::focusWidget(), edit);
            env_.messages.boxes.clear();
            env_.messages.beeps.clear();
            QTest::keyClick(edit, Qt::Key_Tab);
            // Index 1 holds the English text and index 0 the Chinese one.
            const QString own = field.leftEmpty[english ? 1 : 0];
            EXPECT_EQ(env_.messages.boxTexts(), own.isEmpty() ? QStringList() : QStringList{own});
            // Exactly one beep, also for the field that shows no box.
            EXPECT_EQ(env_.messages.beeps, std::vector{Beep::Exclamation});
            // After its own check the field holds its earlier value again.
            EXPECT_EQ(edit->text(), before);
        }
        // Answering No discards the changes, so the window closes and the next case starts from a
        // clean frame.
        env_.messages.script = {Answer::No};
        EXPECT_TRUE(closeWindow(w));
        env_.messages.script.clear();
        dialogs_.presets.clear();
        dialogs_.answers.clear();
        QFile::remove(env_.sandbox.work() + "/case.KEB");
    }
    bool noCaseFileWritten() const {
        return QDir(env_.sandbox.work()).entryList({"*.KEB"}, QDir::Files).isEmpty();
    }
};

} // namespace

// 2 editions by 3 fields by 3 commands by 2 focus cases give 36 runs, each named by its
// SCOPED_TRACE.
TEST_F(SaveRequiredInputTest, AnEmptyRequiredInputStopsEverySaveWhereverTheFocusIs) {
    for (const Edition edition : {Edition::Chinese, Edition::English}) {
        start(edition);
        for (const Field& field : kFields)
            for (const auto& [command, commandName] :
                 {std::pair{Command::Save, "Ctrl+S"},
                  {Command::SaveAs, "Save As"},
                  {Command::ClosePromptYes, "close prompt Yes"}})
                for (const auto& [focus, focusName] :
                     {std::pair{Focus::InField, "in the field"}, {Focus::Elsewhere, "elsewhere"}}) {
                    SCOPED_TRACE(testing::Message()
                                 << (edition == Edition::English ? "English, " : "Chinese, ")
                                 << field.what << ", " << commandName << ", focus " << focusName);
                    expectSaveStopped(field, command, focus);
                }
    }
}
