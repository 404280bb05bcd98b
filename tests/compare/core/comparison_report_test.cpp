/*
 * Tests onRampComparison and offRampComparison, which turn a ComparisonPage into an HTML page that
 * the tests decode as code page 950. A page holds which of three cases are shown, their
 * CaseColumns, the names of the ticked boxes and a large and a small picture path. Columns are
 * built from texts in print order through the kOnRampPrinted and kOffRampPrinted maps, and every
 * page must match its golden file byte for byte under four locales. Other tests check that cell
 * texts and picture paths are escaped, and when the derived density prints a number or "-".
 */
#include "compare/core/ComparisonReport.h"

#include "platform/CodePage.h"
#include "support/ScopedLocale.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Gives an empty array when the fixture cannot be opened; the golden test asserts the file is not
// empty, so a missing golden file fails at once.
QByteArray fixture(const char* name) {
    QFile file(QString(TESSARO_FIXTURES) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kLogo = "/home/analyst/.local/share/PELQ/Img/ZEB.gif";
const QString kSmallLogo = "/home/analyst/.local/share/PELQ/Img/zeb_logo_s.gif";

// The case-value row each printed row shows, in print order; -1 for the density rows.
constexpr int kOnRampPrinted[] = {0,  9,  1,  2,  3,  4,  5,  6,  7,  8,  14, 15, 10, 13,
                                  12, 16, 17, 18, 19, 20, 11, 21, 22, 24, 49, -1, 48};
// The off-ramp order prints two density rows, at print positions 25 and 26; for example, the
// thirteenth text, "3158" in offRamp1, goes to row 5.
constexpr int kOffRampPrinted[] = {0,  9,  25, 26, 3,  27, 7,  29, 30, 31, 50, 13, 5,  32, 35,
                                   33, 36, 34, 37, 38, 43, 40, 45, 42, 47, -1, -1, 41, 46};

// A column from texts in print order; the V/C rows hold a ratio that no page may show.
template <size_t n> CaseColumn column(int kind, const int (&printed)[n], const QStringList& texts) {
    CaseColumn c;
    c.kind = kind;
    // Texts at density positions (-1) are never stored, since each page derives density from flow
    // and speed.
    for (size_t i = 0; i < n; ++i)
        if (printed[i] >= 0)
            c.values[printed[i]] = texts[i];
    // Rows 23, 39 and 44 are in neither print map, so the golden files fail if any page prints
    // this value.
    for (int vc : {23, 39, 44})
        c.values[vc] = " 0.729";
    return c;
}

const CaseColumn onRamp1 =
    column(0, kOnRampPrinted, {"3",   "1.5", "4000", "800", "0.90", "0.9",  "4445",  "889", "20",
                               "20",  "43",  "0",    "85",  "1.0",  "1.0",  "3556",  "712", "889",
                               "178", "0",   "606",  "1",   "1529", "1529", "78.25", "",    "D3"});
const CaseColumn onRamp2 = column(
    0, kOnRampPrinted, {"3",   "1.5",  "4000", "800",    "0.90", "0.9",  "4445",  "889", "20",
                        "20",  "60",   "75",   "85",     "1.0",  "1.0",  "3556",  "712", "889",
                        "178", "9.04", "606",  "0.9567", "1540", "1540", "78.25", "",    "D3"});
// This case has "-" at print position 24, which is row 49, the speed, so its density row prints
// "-".
const CaseColumn onRamp3 =
    column(0, kOnRampPrinted, {"2",  "2.0", "3000", "1200", "0.95", "0.85", "3158", "1412", "10",
                               "5",  "60",  "75",   "85",   "0.97", "0.9",  "2843", "1342", "316",
                               "71", "8.7", "1141", "0.92", "2000", "2385", "-",    "",     "F6"});

const CaseColumn offRamp1 =
    column(1, kOffRampPrinted,
           {"3",    "1.5",  "3000", "800",  "0.95", "0.85", "21",  "22",   "4.4", "2.0",
            "45",   "1.0",  "3158", "1234", "1924", "120",  "510", "0.91", "0.8", "1400",
            "2100", "75.5", "70.2", "12.3", "19.1", "",     "",    "C2",   "D3"});
const CaseColumn offRamp2 = column(
    1, kOffRampPrinted, {"2",    "1.6",  "2500", "600",  "0.9",  "0.9", "15", "10",   "4.5", "2.2",
                         "50",   "0.97", "2778", "1322", "578",  "95",  "0",  "0.93", "1",   "1650",
                         "1800", "72.4", "71.0", "15.5", "17.2", "",    "",   "C1",   "C1"});
const CaseColumn offRamp3 = column(
    1, kOffRampPrinted, {"4",  "2.0",  "6000", "1500", "0.92", "0.88", "25", "30",   "5.0", "2.0",
                         "40", "0.95", "6522", "1140", "-",    "204",  "0",  "0.85", "-",   "1100",
                         "-",  "80.3", "-",    "10.1", "-",    "",     "",   "B1",   "-"});

// Builds a set from the first count names of a box list; 21 is passed for kOnRampBoxes and 18 for
// kOffRampBoxes.
QSet<QString> all(const char* const* boxes, int count) {
    QSet<QString> names;
    for (int i = 0; i < count; ++i)
        names.insert(boxes[i]);
    return names;
}

} // namespace

TEST(ComparisonReport, PagesMatchTheGoldenFiles) {
    // Each page gives which of the three cases show, the three columns, the ticked boxes and the
    // large and small picture paths; a hidden case may hold an empty CaseColumn, as in the first
    // page.
    const struct {
        const char* golden;
        QByteArray (*write)(const ComparisonPage&);
        ComparisonPage page;
    } pages[] = {
        {"compare_onramp_case2.htm",
         onRampComparison,
         {{false, true, false},
          {CaseColumn(), onRamp2, CaseColumn()},
          {"chk_lannum", "chk_flow", "chk_avsshow", "chk_bpershow", "chk_levshow"},
          kLogo,
          kSmallLogo}},
        {"compare_onramp_cases13_all.htm",
         onRampComparison,
         {{true, false, true}, {onRamp1, onRamp2, onRamp3}, all(kOnRampBoxes, 21), kLogo, ""}},
        {"compare_offramp_all.htm",
         offRampComparison,
         {{true, true, true},
          {offRamp1, offRamp2, offRamp3},
          all(kOffRampBoxes, 18),
          kLogo,
          kSmallLogo}},
        // The other page's boxes print nothing here.
        {"compare_offramp_none.htm",
         offRampComparison,
         {{true, false, false}, {offRamp1, offRamp2, offRamp3}, all(kOnRampBoxes, 21), "", ""}},
    };
    // The same golden bytes are expected under every locale, so a number written in the process
    // locale, such as a decimal comma under de_DE, shows as a mismatch.
    for (const char* locale : {"C", "en_US.UTF-8", "zh_TW.UTF-8", "de_DE.UTF-8"}) {
        ScopedLocale scoped(locale);
        for (const auto& p : pages) {
            SCOPED_TRACE(std::string(p.golden) + " " + locale);
            const QByteArray expected = fixture(p.golden);
            ASSERT_FALSE(expected.isEmpty());
            // Compared as std::string so that a failure prints both texts.
            EXPECT_EQ(p.write(p.page).toStdString(), expected.toStdString());
        }
    }
}

TEST(ComparisonReport, CellsAndPicturePathsAreEscaped) {
    CaseColumn c = onRamp1;
    // Holds each character the page must escape: <, >, & and a double quote.
    c.values[0] = "<b>2&3\"</b>";
    const ComparisonPage page{
        {true, false, false}, {c, c, c}, {"chk_lannum"}, "/home/a&b/ZEB.gif", ""};
    const QString html = platform::cp950::decode(onRampComparison(page));
    EXPECT_TRUE(
        html.contains("<td width=100 align=\"center\">&lt;b&gt;2&amp;3&quot;&lt;/b&gt;</td>\n"));
    EXPECT_TRUE(html.contains("src=\"file:///home/a&amp;b/ZEB.gif\""));
}

TEST(ComparisonReport, DensityIsUnavailableWithoutANumberForFlowOrSpeed) {
    const struct {
        const char* flow;
        const char* speed;
        const char* onRamp;
        const char* offRamp;
    } cases[] = {
        {"1540", "78.25", "19.68", "19.7"}, {"-", "78.25", "-", "-"}, {"1540", "-", "-", "-"},
        {"???", "78.25", "-", "-"},         {"", "", "-", "-"},
    };
    for (const auto& d : cases) {
        SCOPED_TRACE(std::string(d.flow) + " / " + d.speed);
        CaseColumn on;
        // Rows 24 and 49 hold the on-ramp flow and speed, and rows 38 and 40 the off-ramp ones, by
        // the print maps above.
        on.values[24] = d.flow;
        on.values[49] = d.speed;
        CaseColumn off;
        off.kind = 1;
        off.values[38] = d.flow;
        off.values[40] = d.speed;
        const QString onPage = platform::cp950::decode(
            onRampComparison({{true, false, false}, {on, on, on}, {"chk_bpershow"}, "", ""}));
        const QString offPage = platform::cp950::decode(
            offRampComparison({{true, false, false}, {off, off, off}, {"chk_denshow"}, "", ""}));
        // The expected cell is the value, ten spaces and then the unit.
        EXPECT_TRUE(onPage.contains(
            QString("<td width=100 align=\"center\">%1          pcpkpl</td>\n").arg(d.onRamp)));
        EXPECT_TRUE(offPage.contains(
            QString("<td width=100 align=\"center\">%1          pcpkpl</td>\n").arg(d.offRamp)));
    }
}
