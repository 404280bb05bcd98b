#include "onramp/core/OnRampReport.h"

#include "app/core/EditionLocale.h"

using report::kTableOpening;
using report::Pick;
using report::ReportText;

namespace {

void writeGeometry(ReportText& page, const OnRampReportTexts& t, const Pick& pick) {
    page << kTableOpening;
    page << pick("<tr><th align=\"left\" colspan=4>幾何設計</th></tr>\n",
                 "<tr><th align=\"left\" colspan=4>Geometric Design</th></tr>\n");
    page << pick("<tr><td width=320 align=\"center\">主線車道數：</td><td width=130 "
                 "align=\"center\">",
                 "<tr><td width=320 align=\"center\">No. of Mainlanes：</td><td width=130 "
                 "align=\"center\">")
         << t.edt_lannum << "</td>\n";
    page << pick("<td width=320 align=\"center\">大車之小客車當量(Et)：</td><td width=130 "
                 "align=\"center\">",
                 "<td width=320 align=\"center\">PCE of Heavy Vehicle(Et)：</td><td width=130 "
                 "align=\"center\">")
         << t.edt_vfpcu << "</td></tr>\n";
    page << pick("<tr><td align=\"center\">車道及路肩寬調整因數(fw)：</td><td align=\"center\">",
                 "<tr><td align=\"center\" width=320>Lane Width and Lateral Clearance Adj. "
                 "Factor(fw)：</td><td align=\"center\" td width=130>")
         << t.edt_vffw << " </td>\n";
    page << pick("<td align=\"center\" width=320>駕駛員特性調整因素(fp)：</td><td "
                 "align=\"center\">",
                 "<td align=\"center\" width=320>Driver Character Adj. Factor (fP)：</td><td "
                 "align=\"center\" td width=130>")
         << t.edt_vffp << " </td></tr>\n";
    page << pick("<tr><td align=\"center\">設計服務水準：</td><td align=\"center\">",
                 "<tr><td align=\"center\" width=320>Design LOS：</td><td align=\"center\" td "
                 "width=130>")
         << t.cbo_lev + t.cbo_lev2 << pick(" 級</td>\n", " </td>\n");
    page << pick("<td align=\"center\">行車速限(kph)：</td><td align=\"center\">",
                 "<td align=\"center\">Speed Limit(kph)：</td><td align=\"center\">")
         << t.cbo_limit << " </td></tr>\n";
    page << "</table>\n";
}

void writeFlows(ReportText& page, const OnRampReportTexts& t, const Pick& pick) {
    const char* row = "<tr><td width=310 align=\"center\">";
    const char* cell = "</td><td width=300 align=\"center\">";
    const char* boldRow = "<tr><th td width=310 align=\"center\">";
    const char* boldCell = "</td><th td width=300 align=\"center\">";
    page << kTableOpening;
    page << pick("<tr><th align=\"left\" colspan=3>併入點之流率資料</th></tr>\n",
                 "<tr><th align=\"left\" colspan=3>Flow Rate of Merge Point  </th></tr>\n");
    page << row << " " << cell << pick("主線", "Mainlane") << cell << pick("匝道", "Ramp")
         << "</td></tr>\n";
    page << row << pick("尖峰小時流率(Qv)：", "Peak-Hour Flow Rate(Qv)：") << cell << t.medt_fflow
         << "  vph" << cell << t.medt_vrflow << "  vph</td></tr>\n";
    page << row << pick("尖峰小時係數(PHF)：", "PHF：") << cell << t.edt_vfPHF << "     " << cell
         << t.edt_vrPHF << "     </td></tr>\n";
    page << row << pick("尖峰15分鐘流率(Q)：", "Peak 15min. Flow Rate(Q)：") << cell << t.medt_vfp15
         << "  vph" << cell << t.medt_vrp15 << "  vph</td></tr>\n";
    page << row << pick("大車比例(Pt)：", "% of Heavy Vehicle(Pt)：") << cell << t.edt_vfhea
         << "  %" << cell << t.edt_vrhea << "  %</td></tr>\n";
    page << boldRow << pick(" 小車需求流率：", " Car Service Flow Rate：") << boldCell << t.lab_Qfc1
         << "  pcphpl" << boldCell << t.lab_Qrc << "  pcphpl</td></tr>\n";
    page << boldRow << pick(" 大車需求流率：", " Heavy Vehicle Service Flow Rate：") << boldCell
         << t.lab_Qft << "   pcphpl" << boldCell << t.lab_Qrt << "  pcphpl</td></tr>\n";
    page << "</table>\n";
}

void writeInnerLanes(ReportText& page, const OnRampReportTexts& t, const Pick& pick) {
    page << kTableOpening;
    page << pick("<tr><th align=\"left\" colspan=4>主線內車道流率比例</th></tr>\n",
                 "<tr><th align=\"left\" colspan=4 >% of Flow Rate in Inner Lane</th></tr>\n");
    page << "<tr><td width=320 align=\"center\">"
         << pick("主線小車使用內車道比例：", "% of Car in Mainlane using Inner Lane：")
         << "</td><td width=130 align=\"center\">" << t.edt_small_percent
         << "  %</td><td width=320 align=\"center\">"
         << pick("匝道小車進入加速車道比例：", "% of Ramp Car in Acceleration Lane：")
         << "</td><td width=130 align=\"center\">" << t.edt_rate << "  %</td></tr>\n";
    page << pick("<tr><td align=\"center\">主線大車使用內車道比例：</td><td align=\"center\">",
                 "<tr><td align=\"center\" width=320>% of Heavy Vehicle in Mainlane using Inner "
                 "Lane：</td><td  width=130 align=\"center\" >")
         << t.edt_heavy_percent
         << pick("  %</td><th td align=\"center\">加速車道之小車流率：</td><th td "
                 "align=\"center\">",
                 "  %</td><th width=320 td align=\"center\">Car Flow Rate in Acceleration "
                 "Lane：</td><th td  width=130 align=\"center\">")
         << t.lab_Qac << "  pcphpl</td></tr>\n";
    page << pick("<tr><th td align=\"center\">內車道大車比例(Pt)：</td><th td align=\"center\">",
                 "<tr><th td width=320 align=\"center\">% of Heavy Vehicles in Inner "
                 "Lane(Pt)：</td><th td  width=130 align=\"center\">")
         << t.lab_Pt
         << pick("  %</td><th td align=\"center\">大車調整因數(fhv)：</td><th td "
                 "align=\"center\">",
                 "  %</td><th td width=320 align=\"center\">Heavy Vehicle Adj. "
                 "Factor(fHV)：</td><th td  width=130 align=\"center\">")
         << t.lab_fhv << "  </td></tr>\n";
    page << "</table>\n";
}

// Left open after its last row: the page has never closed it.
void writeResults(ReportText& page, const OnRampReportTexts& t, const Pick& pick) {
    page << kTableOpening;
    page << pick("<tr><th align=\"left\" colspan=4>分析結果</th></tr>\n",
                 "<tr><th align=\"left\" colspan=4>Result</th></tr>\n");
    page << pick("<tr><th td width=370 align=\"center\">檢核點上各內車道的流率(qi)：</td><th td "
                 "width=130 align=\"center\"  > ",
                 "<tr><th td width=370 align=\"center\">Check Point of Ramp Roadway Junction Flow "
                 "Rate in Each Inner Lane(qi)：</td><th td width=130 align=\"center\"  > ")
         << t.lab_check << "  pcphpl</td>\n";
    page << "<th td width=220 align=\"center\">V/C：</td><th td width=180 align=\"center\" >"
         << t.lab_vc << "  </td></tr>\n";
    page << pick("<tr><th td align=\"center\">基本狀況下之對等流率(qe)：</td><th td "
                 "align=\"center\" >",
                 "<tr><th td width=370 align=\"center\">Equivalent Passenger Car Flow Rate under "
                 "Base Conditions(qe)：</td><th td width=130 align=\"center\" >")
         << t.lab_qe << "  pcphpl</td>\n";
    page << pick("<th td align=\"center\">服務水準(LOS)：</td><th td align=\"center\">",
                 "<th td width=220 align=\"center\" >LOS：</td><th td width=180 "
                 "align=\"center\">")
         << t.lab_levshow << pick("  級</td></tr>\n", "  </td></tr>\n");
    page << pick("<tr><th td align=\"center\">平均行車速率：</td><th td align=\"center\">",
                 "<tr><th td width=370 align=\"center\">Avg.Travel Speed：</td><th td width=130 "
                 "align=\"center\">")
         << t.lab_avsshow << "  kph</td></tr>\n";
    page << pick("<tr><th td align=\"center\">建議：</td><th td colspan=3 align=\"left\">",
                 "<tr><th td width=370 align=\"center\">Suggestion：</td><th td colspan=3 "
                 "align=\"left\">")
         << t.lab_suggest << " </td></tr>\n";
}

} // namespace

QByteArray onRampReport(const OnRampReportTexts& texts) {
    const Pick pick(texts.edition);
    ReportText page;
    report::writeHead(page, texts.logo_path, texts.small_logo_path);
    report::writeSiteTable(page, texts.site, texts.edition);
    writeGeometry(page, texts, pick);
    writeFlows(page, texts, pick);
    writeInnerLanes(page, texts, pick);
    writeResults(page, texts, pick);
    return page.bytes();
}

OnRampReportTexts onRampReportTexts(const OnRampCase& c, const OnRampResults& r, Edition edition,
                                    const QString& logoPath, const QString& smallLogoPath) {
    OnRampReportTexts t;
    static_cast<OnRampCase&>(t) = c;
    static_cast<OnRampResults&>(t) = r;
    t.edition = edition;
    t.logo_path = logoPath;
    t.small_logo_path = smallLogoPath;
    t.site = {c.panel_title, c.edt_anaman,    c.edt_FD,
              c.edt_compan,  c.edt_jurisdict, c.DateTimePicker.toString(editionDateFormat()),
              c.edt_anatime, c.edt_anayear,   c.edt_prodescript};
    return t;
}
