// A value typed and not committed meets its field's own check on every way to save, wherever the
// focus went in between: a value the check refuses or replaces stops the save with nothing
// written, and a value it takes is written so that the file opens again with the same texts.
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Edit.h"
#include "support/FrameFixture.h"
#include "support/OffRampFixture.h"
#include "support/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using platform::Answer;

namespace {

enum class Leaving { Stays, MenuOpened, OtherWindow, ComboChoice };
enum class SavePath { Menu, SaveAs, ClosePromptYes, ExitPromptYes };

struct Row {
    const char* what;
    int kind; // the window's Tag
    const char* field;
    const char* typed;
    std::vector<Answer> answers; // to the field's own questions
    bool saved;
    const char* textAfter;                  // the field's text once the save is over
    const char* englishTextAfter = nullptr; // where the English edition's differs
};

const Row kRows[] = {
    {"lanes out of range", 0, "edt_lannum", "9", {}, false, "2"},
    {"a point in lanes", 0, "edt_lannum", ".", {}, false, "2"},
    {"lanes in range", 0, "edt_lannum", "3", {}, true, "3"},
    {"a lone point as a peak hour factor", 0, "edt_vfPHF", ".", {}, false, "."},
    {"a low peak hour factor declined", 0, "edt_vfPHF", "0.5", {Answer::No}, false, "0.90"},
    {"a low peak hour factor kept", 0, "edt_vfPHF", "0.5", {Answer::Yes}, true, "0.5"},
    {"an exponent in the share entering the lane", 0, "edt_rate", "1e1", {}, false, "85"},
    {"a lone point as a manual flow", 1, "edt_reviseq1", ".", {}, false, "."},
    {"letters as a manual flow", 1, "edt_reviseq1", "abc", {}, false, "1362"},
    {"a negative main-line flow", 1, "medt_vfflow", "-3", {}, false, "0"},
    {"a vehicle length out of range", 1, "edt_Lv", "99", {}, false, "4.4", "1.0"},
    {"a manual flow in range", 1, "edt_reviseq1", "1400", {}, true, "1400"},
};

class SaveTypedValueTest : public FrameFixture {
protected:
    QString casePath() const { return env_.sandbox.work() + "/case.KEB"; }

    // A new case of the row's kind; the off-ramp one with its manual adjustment ticked.
    AnalysisWindow* openCase(int kind) {
        if (kind == 0)
            return openWindow<TChiForm>("RAMP1");
        frame_->ana_type = 1;
        auto* w = openWindow<TChiForm1>("RAMP1");
        enterAdjustableCase(*w);
        w->chk_revise->click();
        return w;
    }

    void activate(QWidget* window) {
        frame_->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    }

    // Whatever took the focus from the edit without leaving it as Tab or a click would.
    void leave(Leaving how, AnalysisWindow* w, platform::Edit* edit) {
        switch (how) {
        case Leaving::Stays:
            break;
        case Leaving::MenuOpened: {
            QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
            QApplication::sendEvent(edit, &out);
            break;
        }
        case Leaving::OtherWindow:
            activate(openWindow<TChiForm>("RAMP2"));
            activate(w);
            break;
        case Leaving::ComboChoice:
            w->cbo_lev->setCurrentIndex(3);
            emit w->cbo_lev->activated(3);
            break;
        }
    }

    // True when the window went (closed with its frame or alone).
    bool save(SavePath path, AnalysisWindow* w) {
        switch (path) {
        case SavePath::Menu:
            frame_->FileSaveItem->trigger();
            return false;
        case SavePath::SaveAs:
            frame_->FileSaveAsItem->trigger();
            return false;
        case SavePath::ClosePromptYes:
            return closeWindow(w);
        case SavePath::ExitPromptYes:
            return frame_->close();
        }
        return false;
    }

    void runAll(Edition e);
    void run(const Row& row, Leaving leaving, SavePath path) {
        const QString textAfter = edition() == Edition::English && row.englishTextAfter
                                      ? row.englishTextAfter
                                      : row.textAfter;
        start(edition());
        QFile::remove(casePath());
        AnalysisWindow* w = openCase(row.kind);
        auto* edit = w->findChild<platform::Edit*>(row.field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, row.typed);
        // A key after the change marks the case changed, as the second typed key would.
        QTest::keyClick(edit, Qt::Key_End);
        ASSERT_TRUE(edit->Modified());
        leave(leaving, w, edit);
        ASSERT_EQ(edit->text(), row.typed);

        env_.messages.boxes.clear();
        env_.messages.beeps.clear();
        env_.messages.script.clear();
        if (path == SavePath::ClosePromptYes || path == SavePath::ExitPromptYes)
            env_.messages.script.push_back(Answer::Yes);
        env_.messages.script.insert(env_.messages.script.end(), row.answers.begin(),
                                    row.answers.end());
        dialogs_.answers = {casePath()};
        const bool went = save(path, w);

        EXPECT_EQ(QFile::exists(casePath()), row.saved);
        EXPECT_EQ(went, row.saved && path >= SavePath::ClosePromptYes);
        if (!row.saved) {
            // The field's own box or beep said why (the prompt has a box and a beep of its own);
            // the case stays changed in its window.
            const size_t prompt = path >= SavePath::ClosePromptYes ? 2 : 0;
            EXPECT_GT(env_.messages.boxes.size() + env_.messages.beeps.size(), prompt)
                << env_.messages.boxTexts().join('|').toStdString();
            EXPECT_EQ(edit->text(), textAfter);
            EXPECT_EQ(w->dirty, 1);
            EXPECT_TRUE(frame_->isVisible());
            return;
        }
        std::vector<QString> shown;
        if (!went)
            for (platform::Edit* e : w->editingEdits())
                shown.push_back(e->text());
        start(edition());
        env_.messages.boxes.clear();
        ASSERT_TRUE(frame_->OpenProjectFile(casePath()));
        EXPECT_TRUE(env_.messages.boxes.empty())
            << env_.messages.boxTexts().join('|').toStdString();
        AnalysisWindow* reopened = frame_->activeAnalysisWindow();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->findChild<platform::Edit*>(row.field)->text(), textAfter);
        if (!went) {
            std::vector<QString> reread;
            for (platform::Edit* e : reopened->editingEdits())
                reread.push_back(e->text());
            EXPECT_EQ(reread, shown);
        }
    }
};

// Each edition on its own, so that the two run side by side.
void SaveTypedValueTest::runAll(Edition e) {
    const std::pair<Leaving, const char*> leavings[] = {{Leaving::Stays, "focus stays"},
                                                        {Leaving::MenuOpened, "a menu opened"},
                                                        {Leaving::OtherWindow, "another window"},
                                                        {Leaving::ComboChoice, "a combo choice"}};
    const std::pair<SavePath, const char*> paths[] = {
        {SavePath::Menu, "File > Save"},
        {SavePath::SaveAs, "File > Save As"},
        {SavePath::ClosePromptYes, "close prompt Yes"},
        {SavePath::ExitPromptYes, "exit prompt Yes"}};
    setEdition(e);
    for (const Row& row : kRows)
        for (const auto& [leaving, leavingName] : leavings)
            for (const auto& [path, pathName] : paths) {
                SCOPED_TRACE(testing::Message()
                             << row.what << ", " << leavingName << ", " << pathName);
                run(row, leaving, path);
                if (HasFatalFailure())
                    return;
            }
}

} // namespace

TEST_F(SaveTypedValueTest, ATypedValueMeetsItsCheckOnEverySavePathInTheChineseEdition) {
    runAll(Edition::Chinese);
}

TEST_F(SaveTypedValueTest, ATypedValueMeetsItsCheckOnEverySavePathInTheEnglishEdition) {
    runAll(Edition::English);
}
