/*
 * Checks the off-ramp report page built from a fixed case and fixed results in each edition.
 * sampleCase and sampleResults fill the inputs, sampleTexts passes them through
 * offRampReportTexts, and offRampReport renders the bytes that the tests compare with golden
 * files, count tags in, or search for rows. The golden comparison is repeated under every locale
 * in kUserLocales and under both running program editions, so the page may depend only on the
 * edition passed in. Further tests check how the page ends, that site texts are not treated as
 * markup, and what a blank new case prints.
 */
#include "offramp/core/OffRampReport.h"

#include "platform/CodePage.h"
#include "support/MarkupSiteTexts.h"
#include "support/ScopedEdition.h"
#include "support/ScopedLocale.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const char kLogo[] = "/home/analyst/.local/share/PELQ/Img/ZEB.gif";
// Only the Chinese entry of kEditions passes this small logo; the English entry passes an empty
// string instead.
const char kSmallLogo[] = "/home/analyst/.local/share/PELQ/Img/zeb_logo_s.gif";

// Three lanes, manual adjustment ticked, design level C1 and an inner-lane level C3.
OffRampCase sampleCase(Edition edition) {
    // Every free-text field takes the wording of the requested edition, so each golden file holds
    // one language, while the numeric inputs are the same in both editions.
    const bool en = edition == Edition::English;
    OffRampCase c;
    c.panel_title = en ? "Off-Ramp_Junction_and_Diverge_Area_Operational_Analysis"
                       : "出口匝道和匝道分流區運轉分析";
    c.edt_anaman = en ? "M. Chen" : "陳大文";
    c.edt_compan = en ? "Traffic Engineering Associates" : "交通工程顧問社";
    // A fixed date keeps the golden pages stable; the first test checks that its printed form
    // follows the edition, not the user's locale.
    c.DateTimePicker = QDate(2025, 11, 3);
    c.edt_anatime = en ? "PM peak 17:00-19:00" : "昏峰 17:00-19:00";
    c.edt_FD = en ? "Freeway 3/South" : "國道3號/南下";
    // The sentinel text must never reach the page: any golden mismatch would show it. lab_q1 and
    // lab_qN in sampleResults carry the same sentinel.
    c.edt_junction = "not in the report";
    c.edt_jurisdict = en ? "Freeway Bureau" : "交通部高速公路局";
    c.edt_anayear = "2035";
    c.edt_prodescript = en ? "Tucheng off-ramp upgrade" : "土城交流道出口匝道改善";
    c.edt_lannum = "3";
    c.edt_vfpcu = "2.0";
    c.edt_vffw = "0.97";
    c.cbo_limit = "90";
    c.medt_vfflow = "4500";
    c.medt_vaflow = "500";
    c.edt_vfPHF = "0.9";
    c.edt_vaPHF = "0.95";
    c.edt_vfhea = "20";
    c.edt_vahea = "10";
    c.edt_ravalue = "45";
    c.edt_Lv = "5.0";
    c.edt_Ld = "1.4";
    c.cbo_lev = "C";
    c.cbo_lev2 = "1";
    // With the manual adjustment ticked, the page's last row ends on the inner-lane manual flow
    // 1550, which the table-closing test looks for.
    c.chk_revise = true;
    c.edt_reviseq1 = "1400";
    c.edt_reviseqN = "1550";
    return c;
}

// The results are the label strings the window would show, not values computed here. lab_vc1 and
// lab_vc2 keep a leading space, as the window's V/C labels do.
OffRampResults sampleResults() {
    OffRampResults r;
    r.label_vfp15 = "5001";
    r.label_vap15 = "527";
    r.lab_Q_1 = "952";
    r.lab_Q_N = "1524";
    r.lab_Q1h = "360";
    r.lab_QNh = "0";
    r.lab_f1h = "0.841";
    r.lab_fNh = "1";
    r.lab_qe1 = "1258";
    r.lab_qe2 = "1694";
    r.lab_avsshow1 = "78.4";
    r.lab_avsshow2 = "81.5";
    r.lab_K1 = "10.27";
    r.lab_K2 = "13.3";
    r.lab_vc1 = " 0.762";
    r.lab_vc2 = " 0.737";
    r.lab_levshow1 = "C2";
    r.lab_levshow2 = "C3";
    r.lab_q1 = "not in the report";
    r.lab_qN = "not in the report";
    r.lab_autorevise_q1 = "1374";
    r.lab_autorevise_qN = "1579";
    return r;
}

// Pairs an edition with its golden file name, the small logo it passes and the suggestion text the
// window shows for that edition.
struct EditionCase {
    Edition edition;
    const char* golden;
    const char* smallLogo;
    const char* suggestion;
};

const EditionCase kEditions[] = {
    {Edition::Chinese, "offramp_report_zh.htm", kSmallLogo,
     "分析結果不能滿足設計服務水準，建議可增加車道數。"},
    {Edition::English, "offramp_report_en.htm", "",
     "Recommandation:Result can't fit LOS. Suggest to increase lanes."},
};

// The suggestion is the only result that differs per edition. It is set before offRampReportTexts
// so that it reaches the page.
OffRampReportTexts sampleTexts(const EditionCase& e) {
    OffRampResults results = sampleResults();
    results.lab_suggest = e.suggestion;
    return offRampReportTexts(sampleCase(e.edition), results, e.edition, kLogo, e.smallLogo);
}

// TESSARO_FIXTURES is a macro naming the fixtures folder. A file that cannot be opened yields an
// empty array, which the caller's ASSERT_FALSE turns into a clear failure instead of a byte
// mismatch.
QByteArray fixture(const char* name) {
    QFile file(QString(TESSARO_FIXTURES) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The page follows its own edition, date form included, whichever edition the program is and
// whatever the user's locale.
TEST(OffRampReport, PageMatchesTheGoldenFileOfEachEdition) {
    // The loops nest user locale, then running program edition, then report edition, giving every
    // combination. Each scoped object is built once per loop pass.
    for (const char* locale : kUserLocales) {
        const ScopedLocale user(locale);
        for (const Edition program : {Edition::Chinese, Edition::English}) {
            const ScopedEdition running(program);
            for (const auto& e : kEditions) {
                // The trace names the locale, the golden file and the running program, so a
                // failure shows which combination broke.
                SCOPED_TRACE(std::string(locale) + " " + e.golden +
                             (program == Edition::English ? " in entessaro" : " in tessaro"));
                const QByteArray expected = fixture(e.golden);
                ASSERT_FALSE(expected.isEmpty());
                // The comparison is on raw bytes, so encoding, spacing and line endings must all
                // match the golden file exactly.
                EXPECT_EQ(offRampReport(sampleTexts(e)), expected);
            }
        }
    }
}

TEST(OffRampReport, OnlyTheEnglishPageClosesItsLastTable) {
    for (const auto& e : kEditions) {
        SCOPED_TRACE(e.golden);
        const bool english = e.edition == Edition::English;
        const QByteArray page = offRampReport(sampleTexts(e));
        // The heading table, the site table, the geometry table and, in English, the last one.
        EXPECT_EQ(page.count("</table>"), english ? 4 : 3);
        // Both pages end on the 1550 manual flow from sampleCase; only the English one adds a
        // closing table tag after it.
        EXPECT_TRUE(page.endsWith(
            english ? "<th width=300 align=\"center\">1550     pcphpl</td><tr>\n</table>\n"
                    : "<th td align=\"center\">1550     pcphpl</td><tr>\n"));
        EXPECT_FALSE(page.contains("</body>"));
        EXPECT_FALSE(page.contains("</html>"));
    }
}

TEST(OffRampReport, SiteTextsAreShownAsTheirCharactersNotAsMarkup) {
    for (const auto& e : kEditions) {
        SCOPED_TRACE(e.golden);
        OffRampReportTexts t = sampleTexts(e);
        // fillWithMarkup puts markup into every site field. The page must show kMarkupShown
        // instead, with no live <b> tag.
        fillWithMarkup(t.site);
        const QByteArray page = offRampReport(t);
        EXPECT_FALSE(page.contains("<b>"));
        // Ten cells: the route and direction stand twice.
        EXPECT_EQ(page.count(kMarkupShown), 10);
    }
}

// A new window: no innermost-lane flow, so its results and both adjusted flows are "-", the
// verdict is empty and the manual cells hold their "0".
TEST(OffRampReport, NewWindowShowsDashesForTheInnermostLaneAndZeroManualFlows) {
    // These are the results of a freshly made case, matching what the window test expects after
    // File → New: only lane 1 has values, and the inner lane and both adjusted flows hold "-".
    OffRampResults r;
    r.label_vfp15 = r.label_vap15 = "0";
    r.lab_Q_1 = "1377";
    r.lab_Q1h = r.lab_QNh = "0";
    r.lab_f1h = "1";
    r.lab_qe1 = "1530";
    r.lab_vc1 = " 0.927";
    r.lab_avsshow1 = "68.6";
    r.lab_K1 = "14.28";
    r.lab_levshow1 = "D5";
    r.lab_Q_N = r.lab_fNh = r.lab_qe2 = r.lab_avsshow2 = r.lab_K2 = r.lab_vc2 = r.lab_levshow2 =
        r.lab_autorevise_q1 = r.lab_autorevise_qN = "-";
    // The Chinese page is decoded from code page 950 so that its rows can be searched as Unicode
    // text. Both logo paths are passed empty.
    const QString page = platform::cp950::decode(offRampReport(
        offRampReportTexts(OffRampCase::newCase(Edition::Chinese), r, Edition::Chinese, "", "")));
    for (const char* row : {
             "<tr><td align=\"center\">尖峰小時需求流率：</td><td align=\"center\">0     "
             "vph</td><td align=\"center\">0     vph</td></tr>\n",
             "<tr><th td align=\"center\">流率：</td><th td align=\"center\">1377     vph</td><th "
             "td align=\"center\">-     vph</td></tr>\n",
             "<tr><th td align=\"center\">車種調整因素：</td><th td align=\"center\">1</td><th td "
             "align=\"center\">-</td></tr>\n",
             "<tr><th td align=\"center\">V/C：</td><th td align=\"center\"> 0.927    </td><th td "
             "align=\"center\">-    </td></tr>\n",
             "<tr><th td align=\"center\">服務水準(LOS)：</td><th td align=\"center\">D5 "
             "級</td><th td align=\"center\">- 級</td></tr>\n",
             "<tr><th td align=\"center\">建議：</td><th td align=\"left\" colspan=2></td></tr>\n",
             "<th td align=\"center\">-     pcphpl</td>\n<th td align=\"center\">0     "
             "pcphpl</td><tr>\n",
         })
        EXPECT_TRUE(page.contains(QString::fromUtf8(row))) << row;
    // The pair of a "-" adjusted flow followed by a "0" manual flow must appear exactly twice, not
    // just once.
    EXPECT_EQ(page.count("<th td align=\"center\">-     pcphpl</td>\n<th td align=\"center\">0     "
                         "pcphpl</td><tr>\n"),
              2);
    // The new case's design level C1 is printed even though lane 1 reaches D5.
    EXPECT_TRUE(page.contains("<td align=\"center\">C1  級</td></tr>\n"));
}
