// The menus that the right button opens on the report, help and file-browser pages: their items in
// each edition's words, and the report's commands reaching the browser of the page they were opened
// on.
#include "app/ui/PageMenus.h"
#include "app/ui/WebForm.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Browser.h"
#include "platform/HelpWindow.h"
#include "support/OnRampFixture.h"
#include "support/RecordingBrowserCommands.h"
#include "support/ScopedEdition.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>
#include <memory>

using platform::Browser;
using platform::BrowserCommand;

namespace {

// The menu as it would open: a line as "-", an item that cannot act now in brackets.
QStringList shownItems(Browser* browser) {
    const std::unique_ptr<QMenu> menu(browser->createPageMenu());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << (action->isSeparator() ? QString("-")
                  : action->isEnabled() ? action->text()
                                        : "[" + action->text() + "]");
    return items;
}

struct EditionItems {
    Edition edition;
    QStringList items;
};

} // namespace

using PageMenusTest = OnRampFixture;

// Without the engine nothing is selected, so copy cannot act.
TEST_F(PageMenusTest, BothAnalysisWindowsOfferTheReportsItemsInTheEditionsWords) {
    const EditionItems cases[] = {
        {Edition::Chinese,
         {"[複製(&C)]", "全選(&A)", "-", "輸出到檔案...", "預覽列印", "列印(&P)"}},
        {Edition::English,
         {"[Copy(&C)]", "Select All(&A)", "-", "Export To......", "Preview", "Print(&P)"}},
    };
    for (const EditionItems& c : cases) {
        start(c.edition);
        EXPECT_EQ(shownItems(openWindow<TChiForm>("RAMP1")->CppWeb), c.items);
        EXPECT_EQ(shownItems(openWindow<TChiForm1>("RAMP2")->CppWeb), c.items);
    }
}

TEST_F(PageMenusTest, TheReportsCommandsActOnThePageTheMenuWasOpenedOnNotTheActiveWindow) {
    start();
    TChiForm* first = openWindow<TChiForm>("RAMP1");
    openWindow<TChiForm1>("RAMP2");
    platform::ScopedRecordingBrowserCommands commands;
    const std::unique_ptr<QMenu> menu(first->CppWeb->createPageMenu());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 6);
    for (int item : {3, 4, 5})
        actions[item]->trigger();
    const std::vector<std::pair<Browser*, BrowserCommand>> expected = {
        {first->CppWeb, BrowserCommand::SaveAs},
        {first->CppWeb, BrowserCommand::PrintPreview},
        {first->CppWeb, BrowserCommand::Print}};
    EXPECT_EQ(commands.sent, expected);
}

// With no page shown before, back and forward cannot act.
TEST(PageMenus, TheHelpPageOffersBackForwardAndCopyInTheEditionsWords) {
    const EditionItems cases[] = {
        {Edition::Chinese, {"[前一頁]", "[後一頁]", "-", "[複製(&C)]", "全選(&A)"}},
        {Edition::English, {"[Pre-Page]", "[Next-Page]", "-", "[Copy(&C)]", "Select All(&A)"}},
    };
    for (const EditionItems& c : cases) {
        ScopedEdition edition(c.edition);
        platform::HelpWindow window({"", "", "", browsingPageMenu()});
        EXPECT_EQ(shownItems(window.browser()), c.items);
    }
}

TEST_F(PageMenusTest, TheFileBrowserOffersTheHelpPagesItemsInTheEditionsWords) {
    const EditionItems cases[] = {
        {Edition::Chinese, {"[前一頁]", "[後一頁]", "-", "[複製(&C)]", "全選(&A)"}},
        {Edition::English, {"[Pre-Page]", "[Next-Page]", "-", "[Copy(&C)]", "Select All(&A)"}},
    };
    for (const EditionItems& c : cases) {
        start(c.edition);
        frame_->ViewBrowserClick();
        ASSERT_NE(frame_->activeBrowserWindow(), nullptr);
        EXPECT_EQ(shownItems(frame_->activeBrowserWindow()->CWebbrow), c.items);
    }
}
