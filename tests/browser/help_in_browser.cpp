// Help pages served from the help file to the real browser engine.
#include "platform/Browser.h"
#include "platform/Help.h"
#include "support/HelpFixture.h"
#include "support/PageScript.h"
#include "support/Patience.h"
#include "support/RecordingShell.h"

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using HelpInBrowser = HelpFixture;

TEST_F(HelpInBrowser, ShowsAPageWithItsPictureFromTheFileAndNothingFromOutside) {
    platform::help().show(TESSARO_FIXTURES "/help/fixture.chm", platform::HelpCommand::Context,
                          50018);
    ASSERT_TRUE(QTest::qWaitFor([] { return !platform::helpReading(); }, kPatienceMs));
    platform::HelpWindow* window = platform::helpWindow();
    ASSERT_TRUE(window);
    QWebEnginePage* page = window->browser()->view()->page();
    // Its pictures loaded with it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(page, "document.title + ' ' + document.readyState").toString() ==
                   "Lanes complete";
        },
        kPatienceMs));
    EXPECT_EQ(evaluate(page, "document.getElementById('sign').naturalWidth").toInt(), 24);

    // A picture from the file system, or named by a path that climbs out, does not load.
    for (const char* source : {"file://" TESSARO_FIXTURES "/help/pages/sign.gif",
                               "helpfile://help/pages/..%2Fpages/sign.gif"}) {
        evaluate(page, QString("(() => { window.probe = -1; const i = new Image();"
                               " i.onload = () => { window.probe = 1; };"
                               " i.onerror = () => { window.probe = 0; }; i.src = '%1'; })()")
                           .arg(source));
        ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate(page, "window.probe").toInt() != -1; },
                                    kPatienceMs));
        EXPECT_EQ(evaluate(page, "window.probe").toInt(), 0) << source;
    }

    // A link out of the file goes to the desktop's browser, not into the help window.
    platform::ScopedRecordingShell shell;
    evaluate(page,
             "(() => { const a = document.createElement('a'); a.href = 'https://example.org/';"
             " document.body.appendChild(a); a.click(); })()");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shell.opened.empty(); }, kPatienceMs));
    EXPECT_EQ(shell.opened.front(), "https://example.org/");
    EXPECT_EQ(window->browser()->currentAddress().toString(), "helpfile://help/pages/lanes.htm");
}
