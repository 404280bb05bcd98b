/*
 * Checks that splitHint cuts a hint at its first '|' into tip and status, keeps later bars in the
 * status, and gives the whole text to both when there is no bar.
 */
#include "platform/Hints.h"

#include <gtest/gtest.h>

TEST(Hints, ShortPartIsTheTipLongPartTheStatusText) {
    struct Case {
        const char* hint;
        const char* tip;
        const char* status;
    } cases[] = {
        {"開新檔案|開啟一個新的分析專案", "開新檔案", "開啟一個新的分析專案"},
        {"|列印分析專案結果", "", "列印分析專案結果"},
        {"Close File", "Close File", "Close File"},
        {"", "", ""},
        {"a|b|c", "a", "b|c"},
    };
    for (const auto& c : cases) {
        const platform::Hint hint = platform::splitHint(QString::fromUtf8(c.hint));
        EXPECT_EQ(hint.tip, QString::fromUtf8(c.tip)) << c.hint;
        EXPECT_EQ(hint.status, QString::fromUtf8(c.status)) << c.hint;
    }
}
