/*
 * Tests the date token of a project file: dateToken writes the current edition's short form, year
 * first for Chinese and month first for English, without leading zeros, and dateFromToken reads
 * either form back. Each check repeats under every user locale, so neither direction depends on
 * the machine's settings; ScopedEdition sets the edition for its lifetime.
 */
#include "app/core/ProjectFile.h"
#include "platform/ConversionError.h"
#include "support/ScopedEdition.h"
#include "support/ScopedLocale.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

const Edition kEditions[] = {Edition::Chinese, Edition::English};

} // namespace

TEST(ProjectFileDates, TheTokenIsTheEditionsShortFormWhateverTheLocale) {
    const struct {
        QDate date;
        const char* chinese;
        const char* english;
    } cases[] = {
        {QDate(2026, 12, 14), "2026/12/14", "12/14/2026"},
        {QDate(2011, 3, 4), "2011/3/4", "3/4/2011"},
        {QDate(1999, 1, 9), "1999/1/9", "1/9/1999"},
    };
    for (const char* locale : kUserLocales) {
        ScopedLocale user(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.chinese);
            ScopedEdition chinese(Edition::Chinese);
            EXPECT_EQ(dateToken(c.date), c.chinese);
            EXPECT_EQ(dateFromToken(c.chinese), c.date);
            // This scope nests inside the Chinese one, so the edition stays English until both end
            // with the iteration.
            ScopedEdition english(Edition::English);
            EXPECT_EQ(dateToken(c.date), c.english);
            EXPECT_EQ(dateFromToken(c.english), c.date);
        }
    }
}

// Refusal is a ConversionError in every locale and edition; a day that does not exist, such as
// 2011/2/29, is refused like malformed text.
TEST(ProjectFileDates, EitherEditionsFormReadsInBothAndNoOtherDate) {
    const struct {
        const char* token;
        QDate date; // invalid: refused
    } cases[] = {
        {"2011/9/27", QDate(2011, 9, 27)},
        {"3/4/2011", QDate(2011, 3, 4)},
        {"2012/2/29", QDate(2012, 2, 29)},
        {"10/23/2012", QDate(2012, 10, 23)},
        {"14Dec2026", QDate(2026, 12, 14)}, // an earlier version's file saved under C
        {"2011/2/29", {}},
        {"12/14/26", {}}, // a two-digit year's century is unknown
        {"14.12.26", {}},
        {"23/10/2012", {}},
        {"2011-09-27", {}},
        {"someday", {}},
    };
    for (const char* locale : kUserLocales) {
        ScopedLocale user(locale);
        for (const Edition edition : kEditions) {
            ScopedEdition scoped(edition);
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(locale) + " " + c.token);
                if (c.date.isValid())
                    EXPECT_EQ(dateFromToken(c.token), c.date);
                else
                    EXPECT_THROW(dateFromToken(c.token), platform::ConversionError);
            }
        }
    }
}
