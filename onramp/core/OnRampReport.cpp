/*
 * Writes the on-ramp report page as HTML text into a ReportText. The page is the shared opening,
 * then four tables, each a fixed run of the edition's markup cells mixed with the case's and
 * results' texts and literal units. onRampReportTexts gathers those texts from a case and its
 * results. onRampReport then takes the markup for the texts' own edition and writes the tables in
 * page order.
 */
#include "onramp/core/OnRampReport.h"

#include "forms/OnRampReportMarkup.h"

using report::kTableOpening;
using report::ReportText;

namespace {

// Two inputs per row. Each first cell closes its td but leaves the tr open for the second cell,
// which ends the row.
void writeGeometry(ReportText& page, const OnRampReportTexts& t, const OnRampReportMarkup& m) {
    page << kTableOpening;
    page << m.geometryHeading;
    page << m.laneCountCell << t.edt_lannum << "</td>\n";
    page << m.heavyVehiclePceCell << t.edt_vfpcu << "</td></tr>\n";
    page << m.laneWidthFactorCell << t.edt_vffw << " </td>\n";
    page << m.driverFactorCell << t.edt_vffp << " </td></tr>\n";
    // Because + binds tighter than <<, the two design level values are combined before they are
    // written, so they share one cell.
    page << m.designLevelCell << t.cbo_lev + t.cbo_lev2 << m.designLevelUnit;
    page << m.speedLimitCell << t.cbo_limit << " </td></tr>\n";
    page << "</table>\n";
}

// Each row is a caption cell and two value cells, mainlane then ramp, as in the header row. The
// last two rows use th cells for the computed demand flows.
void writeFlows(ReportText& page, const OnRampReportTexts& t, const OnRampReportMarkup& m) {
    const char* row = "<tr><td width=310 align=\"center\">";
    const char* cell = "</td><td width=300 align=\"center\">";
    const char* boldRow = "<tr><th td width=310 align=\"center\">";
    const char* boldCell = "</td><th td width=300 align=\"center\">";
    page << kTableOpening;
    page << m.flowsHeading;
    // Header row: an empty caption cell, then the two column names.
    page << row << " " << cell << m.mainlaneColumn << cell << m.rampColumn << "</td></tr>\n";
    page << row << m.peakHourFlowLabel << cell << t.medt_fflow << "  vph" << cell << t.medt_vrflow
         << "  vph</td></tr>\n";
    page << row << m.peakHourFactorLabel << cell << t.edt_vfPHF << "     " << cell << t.edt_vrPHF
         << "     </td></tr>\n";
    page << row << m.peak15MinuteFlowLabel << cell << t.medt_vfp15 << "  vph" << cell
         << t.medt_vrp15 << "  vph</td></tr>\n";
    page << row << m.heavyVehicleShareLabel << cell << t.edt_vfhea << "  %" << cell << t.edt_vrhea
         << "  %</td></tr>\n";
    page << boldRow << m.carDemandFlowLabel << boldCell << t.lab_Qfc1 << "  pcphpl" << boldCell
         << t.lab_Qrc << "  pcphpl</td></tr>\n";
    page << boldRow << m.heavyVehicleDemandFlowLabel << boldCell << t.lab_Qft << "   pcphpl"
         << boldCell << t.lab_Qrt << "  pcphpl</td></tr>\n";
    page << "</table>\n";
}

// One table of three rows of four cells. Each caption comes just before the value it labels, so a
// row alternates caption and value.
void writeInnerLanes(ReportText& page, const OnRampReportTexts& t, const OnRampReportMarkup& m) {
    page << kTableOpening;
    page << m.innerLanesHeading;
    page << "<tr><td width=320 align=\"center\">" << m.innerLaneCarShareLabel
         << "</td><td width=130 align=\"center\">" << t.edt_small_percent
         << "  %</td><td width=320 align=\"center\">" << m.accelerationLaneCarShareLabel
         << "</td><td width=130 align=\"center\">" << t.edt_rate << "  %</td></tr>\n";
    page << m.innerLaneHeavyVehicleUseCell << t.edt_heavy_percent << m.accelerationLaneCarFlowCell
         << t.lab_Qac << "  pcphpl</td></tr>\n";
    page << m.innerLaneHeavyVehicleShareCell << t.lab_Pt << m.heavyVehicleFactorCell << t.lab_fhv
         << "  </td></tr>\n";
    page << "</table>\n";
}

// Left open after its last row: the page has never closed it.
void writeResults(ReportText& page, const OnRampReportTexts& t, const OnRampReportMarkup& m) {
    page << kTableOpening;
    page << m.resultsHeading;
    page << m.checkPointFlowCell << t.lab_check << "  pcphpl</td>\n";
    // The V/C caption is a literal here, not edition markup, so it reads the same in every
    // edition.
    page << "<th td width=220 align=\"center\">V/C：</td><th td width=180 align=\"center\" >"
         << t.lab_vc << "  </td></tr>\n";
    page << m.equivalentFlowCell << t.lab_qe << "  pcphpl</td>\n";
    page << m.levelOfServiceCell << t.lab_levshow << m.levelOfServiceUnit;
    page << m.averageSpeedCell << t.lab_avsshow << "  kph</td></tr>\n";
    page << m.suggestionCell << t.lab_suggest << " </td></tr>\n";
}

} // namespace

QByteArray onRampReport(const OnRampReportTexts& texts) {
    // The markup comes from the texts' own edition, not from the edition in use when the page is
    // written.
    const auto& markup = forEdition<OnRampReportMarkup>(texts.edition);
    ReportText page;
    // The head and site table come first, then the four tables in their printed order.
    report::writeOpening(page, texts);
    writeGeometry(page, texts, markup);
    writeFlows(page, texts, markup);
    writeInnerLanes(page, texts, markup);
    writeResults(page, texts, markup);
    return page.bytes();
}

OnRampReportTexts onRampReportTexts(const OnRampCase& c, const OnRampResults& r, Edition edition,
                                    const QString& logoPath, const QString& smallLogoPath) {
    // Aggregate initialisation fills the bases in declaration order: the case, then the results,
    // then the opening built from the case's site fields, the edition and both logo paths.
    return {c, r, report::opening(c, edition, logoPath, smallLogoPath)};
}
