// The pages' own menus with the real engine: a right click opens the caller's items in place of
// the engine's, copy puts the selection on the clipboard, and back and forward walk the help
// file's pages.
#include "platform/Browser.h"
#include "platform/HelpFile.h"
#include "platform/HelpWindow.h"
#include "support/Patience.h"
#include "support/Sandbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <memory>

using platform::Browser;
using platform::PageAction;

namespace {

// Keeps only the items a user could choose: enabled and not a separator; Copy drops out while
// nothing is selected.
QStringList enabledItems(QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions())
        if (action->isEnabled() && !action->isSeparator())
            items << action->text();
    return items;
}

// Returns the first action whose text matches exactly, or null when none does, which callers
// assert on before they trigger it.
QAction* item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Runs the menu's item as the menu would open now, and waits for the page it leads to.
void runAndWaitForPage(Browser& browser, const QString& text) {
    // The spy is made before the item runs, so a load that ends at once is still counted.
    QSignalSpy loaded(&browser, &Browser::loadFinished);
    // A fresh menu takes its enabled states from the history at this moment; the unique_ptr
    // deletes it when the helper returns.
    const std::unique_ptr<QMenu> menu(browser.createPageMenu());
    ASSERT_TRUE(item(menu.get(), text));
    item(menu.get(), text)->trigger();
    ASSERT_TRUE(loaded.wait(kPatienceMs));
}

} // namespace

TEST(PageMenuInBrowser, ARightClickOpensTheCallersItemsAndCopyTakesTheSelection) {
    Sandbox sandbox;
    sandbox.write("page.htm", "<html><head><meta charset='utf-8'></head>"
                              "<body><p>車道 Lanes</p></body></html>");
    Browser browser;
    // These two items take the place of the engine's own menu, which is why exactly two actions
    // are expected below.
    browser.setPageMenu({{{PageAction::Copy, "複製"}, {PageAction::SelectAll, "全選"}}});
    browser.resize(400, 300);
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    QSignalSpy loaded(&browser, &Browser::loadFinished);
    browser.navigate(sandbox.root() + "/page.htm");
    ASSERT_TRUE(loaded.wait(kPatienceMs));

    QTest::mouseClick(browser.view()->focusProxy(), Qt::RightButton, {}, QPoint(40, 40));
    QMenu* popup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The test holds no pointer to the menu, so it is found as the application's active
            // popup, polled until it appears.
            popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return popup != nullptr;
        },
        kPatienceMs));
    EXPECT_EQ(popup->actions().size(), 2);
    EXPECT_EQ(enabledItems(popup), QStringList{"全選"}) << "nothing is selected yet";
    item(popup, "全選")->trigger();
    // The popup is closed, so none is left open while the selection is awaited and the next menu
    // is built.
    popup->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return browser.view()->hasSelection(); }, kPatienceMs));

    // Clearing first makes the wait below end only on text that this copy put there.
    QApplication::clipboard()->clear();
    const std::unique_ptr<QMenu> menu(browser.createPageMenu());
    ASSERT_EQ(enabledItems(menu.get()), QStringList({"複製", "全選"}));
    item(menu.get(), "複製")->trigger();
    ASSERT_TRUE(
        QTest::qWaitFor([] { return !QApplication::clipboard()->text().isEmpty(); }, kPatienceMs));
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), "車道 Lanes");
}

TEST(PageMenuInBrowser, BackAndForwardWalkTheHelpFilesPages) {
    // The window gets a page menu with only Back and Forward items.
    platform::HelpWindow window(
        {"", "", "", {{{PageAction::Back, "back"}, {PageAction::Forward, "forward"}}}});
    window.setFile(platform::HelpFile::open(TESSARO_FIXTURES "/help/fixture.chm"), {});
    Browser& browser = *window.browser();
    QSignalSpy loaded(&browser, &Browser::loadFinished);
    // Two topics in order leave the history at flow with lanes behind it, so only Back is enabled
    // at first.
    window.showTopic("/pages/lanes.htm");
    ASSERT_TRUE(loaded.wait(kPatienceMs));
    window.showTopic("/pages/flow.htm");
    ASSERT_TRUE(loaded.wait(kPatienceMs));

    // The temporary unique_ptr deletes the menu at the end of the full expression, after
    // enabledItems has read it.
    EXPECT_EQ(enabledItems(std::unique_ptr<QMenu>(browser.createPageMenu()).get()),
              QStringList{"back"});
    runAndWaitForPage(browser, "back");
    EXPECT_EQ(browser.currentAddress().toString(), "helpfile://help/pages/lanes.htm");
    // After Back the history stands at lanes with flow ahead, so only Forward is enabled.
    EXPECT_EQ(enabledItems(std::unique_ptr<QMenu>(browser.createPageMenu()).get()),
              QStringList{"forward"});
    runAndWaitForPage(browser, "forward");
    EXPECT_EQ(browser.currentAddress().toString(), "helpfile://help/pages/flow.htm");
}
