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
    QMdiSubWindow* subOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
    TWebshow* openBrowser() {
        frame->ViewBrowserClick();
        return frame->activeBrowserWindow();
    }
    bool paneShown() const { return frame->sbtn_ff->isVisible() && frame->cbo_url->isEnabled(); }
};

} // namespace

TEST_F(WebFormTest, ThePaneFollowsTheActiveChildAndTheLastBrowserHidesIt) {
    start();
    TWebshow* first = openBrowser();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(subOf(first)->windowTitle(), "/");
    EXPECT_EQ(first->CWebbrow->currentAddress(), QUrl("file:///"));
    TWebshow* second = openBrowser();
    EXPECT_EQ(frame->browser_count, 2);
    EXPECT_TRUE(paneShown());
    EXPECT_FALSE(frame->sbtn_search->isVisible()) << "no system search window to open";

    TChiForm* analysis = open("RAMP3");
    frame->mdiArea()->setActiveSubWindow(subOf(analysis));
    EXPECT_FALSE(paneShown());
    frame->mdiArea()->setActiveSubWindow(subOf(second));
    EXPECT_TRUE(paneShown());

    EXPECT_TRUE(closeWindow(analysis));
    EXPECT_TRUE(frame->FileClose->isVisible()) << "browser windows keep the document commands";
    EXPECT_TRUE(subOf(second)->close());
    EXPECT_EQ(frame->browser_count, 1);
    EXPECT_TRUE(frame->sbtn_ff->isEnabled());
    EXPECT_TRUE(subOf(first)->close());
    EXPECT_EQ(frame->browser_count, 0);
    EXPECT_FALSE(frame->sbtn_ff->isVisible());
    EXPECT_FALSE(frame->FileClose->isVisible());
    EXPECT_FALSE(frame->FilePreview->isVisible());
    EXPECT_FALSE(frame->sbtn_print->isEnabled());
}

TEST_F(WebFormTest, NewBrowserSetsTheEditCommandsAndTheAnalysisCommandsLeaveItAlone) {
    start();
    QApplication::clipboard()->setText("x");
    TChiForm* analysis = open("RAMP1");
    analysis->MarkDirty();
    TWebshow* browser = openBrowser();
    EXPECT_FALSE(frame->sbtn_undo->isEnabled());
    EXPECT_FALSE(frame->sbtn_cut->isEnabled());
    EXPECT_TRUE(frame->sbtn_paste->isEnabled());

    platform::ScopedRecordingBrowserCommands commands;
    frame->FilePrint();
    frame->FileOutItemClick();
    const int sent = int(commands.sent.size());
    EXPECT_EQ(sent, 0);
    EXPECT_NE(browser, nullptr);
}

TEST_F(WebFormTest, TheAddressBoxNavigatesOnEnterAndKeepsBothAddresses) {
    start();
    TWebshow* browser = openBrowser();
    frame->cbo_url->setEditText("");
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    EXPECT_EQ(frame->cbo_url->count(), 0);
    frame->cbo_url->setEditText(env.sandbox.work());
    QTest::keyClick(frame->cbo_url, Qt::Key_Return);
    ASSERT_EQ(frame->cbo_url->count(), 2);
    EXPECT_EQ(frame->cbo_url->itemText(0), env.sandbox.work());
    EXPECT_EQ(browser->CWebbrow->currentAddress(), QUrl::fromLocalFile(env.sandbox.work()));
    EXPECT_EQ(frame->cbo_url->currentText(), QUrl::fromLocalFile(env.sandbox.work()).toString());
}
