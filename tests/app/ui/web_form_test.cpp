/*
 * Checks the browser child windows TWebshow inside the main frame. ViewBrowserClick opens one, and
 * frame_->browser_count counts them. The frame shows its browser pane, the navigation buttons and
 * address box, only while a browser child is active. The cases also check which frame commands
 * stay visible or enabled as browsers and analysis windows open and close, and how the address box
 * navigates.
 */
#include "app/ui/WebForm.h"
#include "platform/Browser.h"
#include "support/OnRampFixture.h"
#include "support/RecordingBrowserCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

namespace {

class WebFormTest : public OnRampFixture {
protected:
    // Returns null for a widget whose parent is not an MDI sub-window.
    QMdiSubWindow* subOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    // The new browser becomes the active child, so asking for the active browser right after the
    // command finds it.
    TWebshow* openBrowser() {
        frame_->ViewBrowserClick();
        return frame_->activeBrowserWindow();
    }
    // The pane counts as shown only when the forward button is visible and the address box is
    // enabled.
    bool paneShown() const { return frame_->sbtn_ff->isVisible() && frame_->cbo_url->isEnabled(); }
};

} // namespace

TEST_F(WebFormTest, ThePaneFollowsTheActiveChildAndTheLastBrowserHidesIt) {
    start();
    TWebshow* first = openBrowser();
    ASSERT_NE(first, nullptr);
    // A fresh browser starts at the file-system root, titled "/".
    EXPECT_EQ(subOf(first)->windowTitle(), "/");
    EXPECT_EQ(first->CWebbrow->currentAddress(), QUrl("file:///"));
    TWebshow* second = openBrowser();
    EXPECT_EQ(frame_->browser_count, 2);
    EXPECT_TRUE(paneShown());
    EXPECT_FALSE(frame_->sbtn_search->isVisible()) << "no system search window to open";

    TChiForm* analysis = open("RAMP3");
    frame_->mdiArea()->setActiveSubWindow(subOf(analysis));
    // Activating an analysis window hides the pane; activating a browser again brings it back.
    EXPECT_FALSE(paneShown());
    frame_->mdiArea()->setActiveSubWindow(subOf(second));
    EXPECT_TRUE(paneShown());

    EXPECT_TRUE(closeWindow(analysis));
    // FileClose stays visible while any browser remains. It and FilePreview disappear, and print
    // is disabled, only when the last browser closes.
    EXPECT_TRUE(frame_->FileClose->isVisible()) << "browser windows keep the document commands";
    EXPECT_TRUE(subOf(second)->close());
    EXPECT_EQ(frame_->browser_count, 1);
    EXPECT_TRUE(frame_->sbtn_ff->isEnabled());
    EXPECT_TRUE(subOf(first)->close());
    EXPECT_EQ(frame_->browser_count, 0);
    EXPECT_FALSE(frame_->sbtn_ff->isVisible());
    EXPECT_FALSE(frame_->FileClose->isVisible());
    EXPECT_FALSE(frame_->FilePreview->isVisible());
    EXPECT_FALSE(frame_->sbtn_print->isEnabled());
}

TEST_F(WebFormTest, NewBrowserSetsTheEditCommandsAndTheAnalysisCommandsLeaveItAlone) {
    start();
    QApplication::clipboard()->setText("x");
    TChiForm* analysis = open("RAMP1");
    analysis->MarkDirty();
    TWebshow* browser = openBrowser();
    // Undo and cut are off in a new browser even though the analysis is dirty; paste is on because
    // the clipboard holds text.
    EXPECT_FALSE(frame_->sbtn_undo->isEnabled());
    EXPECT_FALSE(frame_->sbtn_cut->isEnabled());
    EXPECT_TRUE(frame_->sbtn_paste->isEnabled());

    // Records the browser commands sent from here on. Printing or outputting with a browser active
    // must send none.
    platform::ScopedRecordingBrowserCommands commands;
    frame_->FilePrint();
    frame_->FileOutItemClick();
    const int sent = int(commands.sent.size());
    EXPECT_EQ(sent, 0);
    EXPECT_NE(browser, nullptr);
}

TEST_F(WebFormTest, TheAddressBoxNavigatesOnEnterAndKeepsBothAddresses) {
    start();
    TWebshow* browser = openBrowser();
    // Enter on an empty box neither navigates nor adds an entry.
    frame_->cbo_url->setEditText("");
    QTest::keyClick(frame_->cbo_url, Qt::Key_Return);
    EXPECT_EQ(frame_->cbo_url->count(), 0);
    frame_->cbo_url->setEditText(env_.sandbox.work());
    QTest::keyClick(frame_->cbo_url, Qt::Key_Return);
    // Both addresses are kept: the typed path at index 0, while the box shows the file URL the
    // browser went to.
    ASSERT_EQ(frame_->cbo_url->count(), 2);
    EXPECT_EQ(frame_->cbo_url->itemText(0), env_.sandbox.work());
    EXPECT_EQ(browser->CWebbrow->currentAddress(), QUrl::fromLocalFile(env_.sandbox.work()));
    EXPECT_EQ(frame_->cbo_url->currentText(), QUrl::fromLocalFile(env_.sandbox.work()).toString());
}
