/*
 * Checks the page that onRampReport builds from an OnRampReportTexts against a golden HTML file
 * for each edition. caseTexts fills one fixed case, and fixture reads the golden bytes from the
 * fixtures directory. Further tests check that the page is left without its closing tags, and that
 * site texts holding markup come out as visible characters. The last test goes the longer way: it
 * builds an OnRampCase and OnRampResults as the window holds them and passes them through
 * onRampReportTexts, which must give the same Chinese page.
 */
#include "onramp/core/OnRampReport.h"

#include "platform/CodePage.h"
#include "support/MarkupSiteTexts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A fixed case: an unavailable density-based result ("-"), design level C1, result level D3.
OnRampReportTexts caseTexts(Edition edition) {
    const bool en = edition == Edition::English;
    OnRampReportTexts t;
    t.edition = edition;
    t.logo_path = "/home/analyst/.local/share/PELQ/Img/ZEB.gif";
    // The English edition gets no small logo, and its golden page is built from that empty path.
    t.small_logo_path = en ? "" : "/home/analyst/.local/share/PELQ/Img/zeb_logo_s.gif";
    t.site.panel_title = en ? "On-Ramp_Junction_and_Merge_Area_Operational_Analysis"
                            : "進口匝道和匝道匯流區運轉分析";
    t.site.edt_anaman = en ? "J. Lee" : "王小明";
    t.site.edt_FD = en ? "Freeway 1/North" : "國道1號/北上";
    t.site.edt_compan = en ? "Traffic Consultants" : "交通顧問公司";
    t.site.edt_jurisdict = en ? "Freeway Bureau" : "高速公路局";
    t.site.DateTimePicker = "2024/5/6";
    t.site.edt_anatime = en ? "AM peak 07:00-09:00" : "晨峰 07:00-09:00";
    t.site.edt_anayear = "2030";
    t.site.edt_prodescript = en ? "Wugu on-ramp" : "五股交流道進口匝道";
    t.edt_lannum = "3";
    t.edt_vfpcu = "1.5";
    t.edt_vffw = "1.0";
    t.edt_vffp = "1.0";
    t.cbo_lev = "C";
    t.cbo_lev2 = "1";
    t.cbo_limit = "100";
    t.medt_fflow = "4000";
    t.medt_vrflow = "800";
    t.edt_vfPHF = "0.90";
    t.edt_vrPHF = "0.9";
    t.medt_vfp15 = "4445";
    t.medt_vrp15 = "889";
    t.edt_vfhea = "20";
    t.edt_vrhea = "20";
    t.lab_Qfc1 = "3556";
    t.lab_Qrc = "712";
    t.lab_Qft = "889";
    t.lab_Qrt = "178";
    t.edt_small_percent = "43";
    t.edt_rate = "85";
    t.edt_heavy_percent = "0";
    t.lab_Qac = "606";
    t.lab_Pt = "0";
    t.lab_fhv = "1";
    t.lab_check = "1529";
    // The leading space is part of the text passed in, so the page has to carry it unchanged.
    t.lab_vc = " 0.729";
    t.lab_qe = "-";
    t.lab_levshow = "D3";
    t.lab_avsshow = "78.25";
    t.lab_suggest = en ? "Worse than Design LOS" : "劣於設計服務水準";
    return t;
}

// A golden file that cannot be opened gives an empty array, and the callers assert on that, so a
// missing fixture fails outright instead of being compared as an empty page.
QByteArray fixture(const char* name) {
    QFile file(QString(TESSARO_FIXTURES) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pairs each edition with its golden page, so every test below runs once per edition.
const struct {
    Edition edition;
    const char* golden;
} kEditions[] = {
    {Edition::Chinese, "onramp_report_zh.htm"},
    {Edition::English, "onramp_report_en.htm"},
};

} // namespace

TEST(OnRampReport, PageMatchesTheGoldenFileOfEachEdition) {
    for (const auto& e : kEditions) {
        SCOPED_TRACE(e.golden);
        const QByteArray expected = fixture(e.golden);
        // Stops the loop body before the comparison, which would otherwise only report a mismatch
        // against an empty page.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(onRampReport(caseTexts(e.edition)), expected);
    }
}

TEST(OnRampReport, PageStaysOpenAfterTheResultsTable) {
    for (const auto& e : kEditions) {
        SCOPED_TRACE(e.golden);
        const QByteArray page = onRampReport(caseTexts(e.edition));
        // The heading table, the site table and three of the four own tables.
        EXPECT_EQ(page.count("</table>"), 5);
        // The page must not be closed here, because the report ends after the results table
        // without closing body or html.
        EXPECT_FALSE(page.contains("</body>"));
        EXPECT_FALSE(page.contains("</html>"));
    }
}

TEST(OnRampReport, SiteTextsAreShownAsTheirCharactersNotAsMarkup) {
    for (const auto& e : kEditions) {
        SCOPED_TRACE(e.golden);
        OnRampReportTexts t = caseTexts(e.edition);
        // After the site texts are overwritten with markup, no raw bold tag may reach the page.
        fillWithMarkup(t.site);
        const QByteArray page = onRampReport(t);
        EXPECT_FALSE(page.contains("<b>"));
        // Ten cells: the route and direction stand twice.
        EXPECT_EQ(page.count(kMarkupShown), 10);
    }
}

// The window hands its case and its results; each text lands where the golden page has it, the
// date in the edition's short form.
TEST(OnRampReport, TextsAreGatheredFromTheCaseAndItsResults) {
    OnRampCase c;
    c.panel_title = "進口匝道和匝道匯流區運轉分析";
    c.edt_anaman = "王小明";
    c.edt_FD = "國道1號/北上";
    c.edt_compan = "交通顧問公司";
    c.edt_jurisdict = "高速公路局";
    // A QDate, not text: onRampReportTexts has to format it as 2024/5/6, the Chinese short form,
    // to match the golden page.
    c.DateTimePicker = QDate(2024, 5, 6);
    c.edt_anatime = "晨峰 07:00-09:00";
    // Set to text that does not appear in the golden page, so the exact page comparison proves the
    // field is left out.
    c.edt_junction = "not in the report";
    c.edt_anayear = "2030";
    c.edt_prodescript = "五股交流道進口匝道";
    c.edt_lannum = "3";
    c.medt_fflow = "4000";
    c.medt_vrflow = "800";
    c.medt_vfp15 = "4445";
    c.medt_vrp15 = "889";
    c.edt_small_percent = "43";
    c.edt_heavy_percent = "0";
    OnRampResults r;
    r.lab_Qfc1 = "3556";
    r.lab_Qrc = "712";
    r.lab_Qft = "889";
    r.lab_Qrt = "178";
    r.lab_Qac = "606";
    r.lab_Pt = "0";
    r.lab_fhv = "1";
    r.lab_check = "1529";
    r.lab_vc = " 0.729";
    r.lab_qe = "-";
    r.lab_levshow = "D3";
    r.lab_avsshow = "78.25";
    // Like the junction field, a result that must not appear on the page.
    r.lab_bpershow = "not in the report";
    r.lab_suggest = "劣於設計服務水準";

    const QByteArray page = onRampReport(
        onRampReportTexts(c, r, Edition::Chinese, "/home/analyst/.local/share/PELQ/Img/ZEB.gif",
                          "/home/analyst/.local/share/PELQ/Img/zeb_logo_s.gif"));
    // The golden file is the one caseTexts is checked against, so both ways of building the texts
    // have to agree byte for byte.
    EXPECT_EQ(page, fixture("onramp_report_zh.htm"));
}
