/*
 * Tests the analysis-kind choice dialog TChoForm against a shown TMainForm frame. The fixture
 * replaces the dialog's window-creation and window-naming hooks with recorders: each creation
 * notes the kind asked for and the global frame fields at that moment, then adds a real MDI child.
 * fileNew resets the frame's kind and opening flag and runs the dialog modally. The user's clicks
 * and keys are queued to run once the dialog is active, so every test acts from inside exec. The
 * cases cover the kind created, the name taken from the child count, dismissals that create
 * nothing, and layout and texts in both editions.
 */
#include "app/ui/ChoiceForm.h"
#include "app/ui/Main.h"
#include "support/FrameEnvironment.h"
#include "support/Patience.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ChoiceFormTest : public testing::Test, protected FrameEnvironment {
protected:
    ChoiceFormTest() {
        frame_.show();
        // The hook reads MainForm's fields at call time, so a test sees what a real creation
        // handler would read, then returns a real child so naming and counting work.
        dialog_.createAnalysisWindow = [this](int kind) {
            created_.push_back({kind, MainForm->ana_type, MainForm->is_opening});
            return addChild();
        };
        dialog_.nameWindow = [this](QWidget* window, const QString& name) {
            named_.push_back({window, name});
        };
    }

    // A child of the frame as the analysis and file-browser windows are.
    QWidget* addChild() {
        auto* window = new QWidget;
        QMdiSubWindow* sub = frame_.mdiArea()->addSubWindow(window);
        // With delete-on-close, closing a subwindow removes it from the area's list, so closed
        // children stop counting; the count cases depend on that.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        return window;
    }
    QStringList captions() const {
        QStringList list;
        for (QMdiSubWindow* sub : frame_.mdiArea()->subWindowList())
            list << sub->windowTitle();
        return list;
    }
    // FileNew as the frame runs it: a fresh kind, then the modal dialog.
    void fileNew(const std::function<void()>& analyst) {
        frame_.ana_type = 0;
        frame_.is_opening = 0;
        // A zero-delay timer fires only once exec's event loop runs, so the analyst acts while the
        // dialog is modal. Capturing by reference holds because exec does not return before the
        // lambda has run. A failed ASSERT inside returns only from the lambda.
        QTimer::singleShot(0, &dialog_, [&] {
            dialog_.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_, kPatienceMs));
            analyst();
        });
        // The analyst must end the dialog by OK, Cancel, the close box or Escape, or exec never
        // returns.
        dialog_.exec();
    }

    struct Created {
        int kind;
        int anaTypeSeen;
        int isOpeningSeen;
    };
    TMainForm frame_;
    TChoForm dialog_;
    std::vector<Created> created_;
    std::vector<std::pair<QWidget*, QString>> named_;
};

TEST_F(ChoiceFormTest, NamesTheNewWindowAfterTheFramesChildCount) {
    struct Case {
        int open;   // children already open (analysis and file-browser windows alike)
        int closed; // of those, closed again before the new case
        const char* name;
    } cases[] = {{0, 0, "RAMP1"}, {3, 0, "RAMP4"}, {2, 1, "RAMP2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame_.mdiArea()->closeAllSubWindows();
        // qWait processes pending deferred deletions, so the closed children are really gone
        // before the case counts.
        QTest::qWait(0);
        named_.clear();
        for (int i = 0; i < c.open; ++i)
            addChild()->setWindowTitle(QString("child %1").arg(i + 1));
        for (int i = 0; i < c.closed; ++i)
            frame_.mdiArea()->subWindowList().first()->close();

        fileNew([this] { QTest::mouseClick(dialog_.btn_ok, Qt::LeftButton); });

        EXPECT_EQ(dialog_.result(), QDialog::Accepted);
        // One more child than survived the closes, and it is the last in the list.
        ASSERT_EQ(frame_.MDIChildCount(), c.open - c.closed + 1);
        EXPECT_EQ(captions().last(), c.name);
        ASSERT_EQ(named_.size(), 1u);
        EXPECT_EQ(named_[0].second, c.name);
        EXPECT_EQ(named_[0].first->windowTitle(), c.name);
    }
}

TEST_F(ChoiceFormTest, OkCreatesTheWindowOfTheSelectedKind) {
    struct Case {
        const char* how;
        std::function<void(TChoForm&)> choose;
        // The frame's kind is checked after the choice and before OK, so a click alone must
        // already write it.
        int anaType; // the frame's value before OK
        std::vector<int> kinds;
    } cases[] = {
        {"left at the first item", [](TChoForm&) {}, 0, {0}},
        {"off-ramp clicked",
         [](TChoForm& d) { QTest::mouseClick(d.radgro_anatype->Buttons(1), Qt::LeftButton); },
         1,
         {1}},
        {"off-ramp, then on-ramp clicked",
         [](TChoForm& d) {
             QTest::mouseClick(d.radgro_anatype->Buttons(1), Qt::LeftButton);
             QTest::mouseClick(d.radgro_anatype->Buttons(0), Qt::LeftButton);
         },
         0,
         {0}},
        {"off-ramp by arrow key",
         [](TChoForm& d) {
             d.radgro_anatype->Buttons(0)->setFocus();
             // With the first item focused, Down moves the checked item to the next button just as
             // a click would.
             QTest::keyClick(d.radgro_anatype->Buttons(0), Qt::Key_Down);
         },
         1,
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        created_.clear();
        fileNew([&] {
            c.choose(dialog_);
            EXPECT_EQ(frame_.ana_type, c.anaType);
            QTest::mouseClick(dialog_.btn_ok, Qt::LeftButton);
        });
        ASSERT_EQ(created_.size(), c.kinds.size());
        for (size_t i = 0; i < created_.size(); ++i) {
            EXPECT_EQ(created_[i].kind, c.kinds[i]);
            // The new window's creation handler reads the kind and a new (not opened) case.
            EXPECT_EQ(created_[i].anaTypeSeen, c.kinds[i]);
            EXPECT_EQ(created_[i].isOpeningSeen, 0);
        }
        // OK both creates the window and closes the dialog.
        EXPECT_FALSE(dialog_.isVisible());
    }
}

TEST_F(ChoiceFormTest, AnyOtherKindCreatesNothingButClosesTheDialog) {
    dialog_.show();
    // Kind 2 matches neither item. The dialog is only shown, not run modally, so no result is
    // checked.
    frame_.ana_type = 2;
    QTest::mouseClick(dialog_.btn_ok, Qt::LeftButton);
    EXPECT_TRUE(created_.empty());
    EXPECT_TRUE(named_.empty());
    EXPECT_EQ(frame_.MDIChildCount(), 0);
    EXPECT_FALSE(dialog_.isVisible());
}

TEST_F(ChoiceFormTest, CancelAndTheCloseBoxCreateNothingAndKeepTheLastKind) {
    const std::pair<const char*, std::function<void(TChoForm&)>> ways[] = {
        {"Cancel", [](TChoForm& d) { QTest::mouseClick(d.btn_cancel, Qt::LeftButton); }},
        {"close box", [](TChoForm& d) { d.close(); }},
        {"Escape", [](TChoForm& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& [how, dismiss] : ways) {
        SCOPED_TRACE(how);
        fileNew([&] {
            // Picks the off-ramp item first, so each dismissal can be seen to keep kind 1 rather
            // than reset it.
            QTest::mouseClick(dialog_.radgro_anatype->Buttons(1), Qt::LeftButton);
            dismiss(dialog_);
        });
        EXPECT_EQ(dialog_.result(), QDialog::Rejected);
        EXPECT_TRUE(created_.empty());
        EXPECT_EQ(frame_.MDIChildCount(), 0);
        EXPECT_EQ(frame_.ana_type, 1);
    }
    // The next showing starts at the on-ramp item again; only a click changes the frame's kind.
    dialog_.show();
    EXPECT_EQ(dialog_.radgro_anatype->itemIndex(), 0);
    EXPECT_EQ(frame_.ana_type, 1);
}

TEST_F(ChoiceFormTest, KeepsItsSizeAndTabOrderInBothEditions) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        setEdition(e);
        TChoForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form, kPatienceMs));
        // The fixed size 273 by 211 must hold in both editions. Tab order runs OK, Cancel, then
        // the first radio item.
        EXPECT_EQ(form.size(), QSize(273, 211));
        EXPECT_EQ(form.radgro_anatype->itemIndex(), 0);
        EXPECT_EQ(form.focusWidget(), form.btn_ok);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.btn_cancel);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(form.focusWidget(), form.radgro_anatype->Buttons(0));
        // Every text fits its control.
        for (QPushButton* w : {form.btn_ok, form.btn_cancel})
            EXPECT_LT(w->fontMetrics().horizontalAdvance(w->text()), w->width() - 8);
        for (QRadioButton* w : {form.radgro_anatype->Buttons(0), form.radgro_anatype->Buttons(1)})
            EXPECT_LE(w->sizeHint().width(), w->width()) << w->text().toStdString();
    }
}

// The items are the registered kinds' own texts, in the order of the kinds' numbers.
TEST_F(ChoiceFormTest, OffersEachKindByItsOwnText) {
    const struct {
        Edition edition;
        QString onRamp, offRamp;
    } cases[] = {
        {Edition::Chinese, "進口匝道匯流路段", "出口匝道分流路段"},
        {Edition::English, "On-Ramp Junction and Merge Area ",
         "Off-Ramp Junction and Diverge Area"},
    };
    for (const auto& c : cases) {
        setEdition(c.edition);
        TChoForm form;
        EXPECT_EQ(form.radgro_anatype->Buttons(0)->text(), c.onRamp);
        EXPECT_EQ(form.radgro_anatype->Buttons(1)->text(), c.offRamp);
    }
}

} // namespace
