/*
 * Builds the off-ramp report page as HTML bytes. It writes the shared opening, then a geometry and
 * parameters table, then one table holding demand flows and lane results, then the adjusted flows,
 * and finally the edition's page end. The markup supplies cell openings and labels; the writers
 * here add values, units and closing tags.
 */
#include "offramp/core/OffRampReport.h"

#include "forms/OffRampReportMarkup.h"

#include <span>

using report::kTableOpening;
using report::ReportText;

namespace {

// A full-width row of colspan 4, aligned left or center.
void heading(ReportText& page, const char* align, const char* text) {
    page << "<tr><th align=\"" << align << "\" colspan=4>" << text << "</th></tr>\n";
}

// A label cell and the opening of its value's cell.
void labelled(ReportText& page, const char* labelCell, const char* label, const char* valueCell) {
    // Closes the label cell and leaves the value cell open for the caller's value.
    page << labelCell << label << "</td>" << valueCell;
}

// One row of the flow and result table: lane 1 (or the main line) first, each value with its unit.
template <class Text>
void laneRow(ReportText& page, const char* labelCell, const char* label, const char* valueCell,
             const Text& first, const Text& second, const char* unit) {
    // Text is const char* for column captions and QString for values. The unit follows each value
    // inside its cell, so "4000" with "     vph" shows the flow and then its unit.
    page << "<tr>";
    labelled(page, labelCell, label, valueCell);
    page << first << unit << "</td>" << valueCell << second << unit << "</td></tr>\n";
}

// A labelled value of the geometry and parameter table, two to a row.
struct GeometryCell {
    const char* rowStart; // "<tr>" for the first of a row
    const char* labelCell;
    const char* label;
    const char* valueCell;
    QString value;
    const char* unit;
    // Closes the value cell, and also the row when the cell is the second of a row.
    const char* end;
};

// Cells are written in array order; rowStart and end decide where rows break.
void writeCells(ReportText& page, std::span<const GeometryCell> cells) {
    for (const GeometryCell& c : cells) {
        page << c.rowStart;
        labelled(page, c.labelCell, c.label, c.valueCell);
        page << c.value << c.unit << c.end;
    }
}

void writeGeometry(ReportText& page, const OffRampReportTexts& t, const OffRampReportMarkup& m) {
    // Only the first row gets fixed widths. The rest take the edition's label and value cells, and
    // the speed-limit row takes plain centred cells.
    const char* wide = "<td width=320 align=\"center\">";
    const char* narrow = "<td width=130 align=\"center\">";
    const char* centred = "<td align=\"center\">";
    const char* label = m.geometryLabelCell;
    const char* value = m.geometryValueCell;
    // The design level joins letter and digit, so C and 1 show as C1, followed by the edition's
    // unit.
    const GeometryCell geometry[] = {
        {"<tr>", wide, m.laneCountLabel, narrow, t.edt_lannum, "", "</td>\n"},
        {"", wide, m.heavyVehiclePceLabel, narrow, t.edt_vfpcu, "", "</td></tr>\n"},
        {"<tr>", label, m.laneWidthFactorLabel, value, t.edt_vffw, "", "</td>\n"},
        {"", label, m.designLevelLabel, value, t.cbo_lev + t.cbo_lev2, m.designLevelUnit,
         "</td></tr>\n"},
        {"<tr>", centred, m.speedLimitLabel, centred, t.cbo_limit, " ", "</td></tr>\n"},
    };
    // The two lengths share a row in metres; the lane-one heavy-vehicle share follows on its own
    // row in percent.
    const GeometryCell parameters[] = {
        {"<tr>", label, m.vehicleLengthLabel, value, t.edt_Lv, "   m", "</td>\n"},
        // The row was never closed, only a new one opened.
        {"", label, m.detectorLengthLabel, value, t.edt_Ld, "   m", "</td><tr>\n"},
        {"<tr>", label, m.laneOneHeavyVehicleShareLabel, value, t.edt_ravalue, "     %",
         "</td></tr>\n"},
    };
    // Geometry and parameters form one table that is closed here. writeFlows, in contrast, leaves
    // its table open.
    page << kTableOpening;
    heading(page, "left", m.geometryHeading);
    writeCells(page, geometry);
    heading(page, "left", m.parametersHeading);
    writeCells(page, parameters);
    page << "</table>\n";
}

void writeFlows(ReportText& page, const OffRampReportTexts& t, const OffRampReportMarkup& m) {
    page << kTableOpening;
    heading(page, "left", m.flowsHeading);
    // A caption row with a blank label, then the main-line and deceleration-lane column names.
    laneRow(page, "<td width=310 align=\"center\">", " ", "<th td width=300 align=\"center\">",
            m.mainlaneColumn, m.decelerationLaneColumn, "");
    laneRow(page, m.labelCell, m.peakHourFlowLabel, m.valueCell, t.medt_vfflow, t.medt_vaflow,
            "     vph");
    laneRow(page, m.labelCell, m.peakHourFactorLabel, m.valueCell, t.edt_vfPHF, t.edt_vaPHF,
            "     ");
    laneRow(page, m.boldLabelCell, m.peak15MinuteFlowLabel, m.boldValueCell, t.label_vfp15,
            t.label_vap15, "  vph");
    laneRow(page, m.labelCell, m.heavyVehicleShareLabel, m.valueCell, t.edt_vfhea, t.edt_vahea,
            "     ％");
}

void writeResults(ReportText& page, const OffRampReportTexts& t, const OffRampReportMarkup& m) {
    // Writes no table opening of its own: it continues the table that writeFlows left open, so it
    // must follow writeFlows.
    const char* label = m.boldLabelCell;
    const char* value = m.boldValueCell;
    heading(page, "center", m.resultsHeading);
    heading(page, "left", m.checkPointHeading);
    laneRow(page, m.labelCell, " ", value, m.laneOneColumn, m.innerLaneColumn, "");
    laneRow(page, label, m.flowLabel, value, t.lab_Q_1, t.lab_Q_N, "     vph");
    laneRow(page, label, m.heavyVehicleFlowLabel, value, t.lab_Q1h, t.lab_QNh, "     vph");
    laneRow(page, label, m.vehicleTypeFactorLabel, value, t.lab_f1h, t.lab_fNh, "");
    laneRow(page, label, m.equivalentFlowLabel, value, t.lab_qe1, t.lab_qe2, "     pcphpl");
    laneRow(page, label, m.averageSpeedLabel, value, t.lab_avsshow1, t.lab_avsshow2, "     kph");
    laneRow(page, label, m.occupancyLabel, value, t.lab_K1, t.lab_K2, " ％");
    // The same markup in both editions.
    laneRow(page, "<th td align=\"center\">", "V/C：", "<th td align=\"center\">", t.lab_vc1,
            t.lab_vc2, "    ");
    laneRow(page, label, m.levelOfServiceLabel, value, t.lab_levshow1, t.lab_levshow2,
            m.levelOfServiceUnit);
    // The verdict spans the row through the edition's suggestion cells; an empty lab_suggest
    // leaves them blank.
    page << "<tr>" << m.suggestionCells << t.lab_suggest << "</td></tr>\n";
}

// The automatic flows beside the manual ones, whether or not manual adjustment is ticked.
void writeAdjustedFlows(ReportText& page, const OffRampReportTexts& t,
                        const OffRampReportMarkup& m) {
    heading(page, "left", m.adjustedFlowsHeading);
    // Caption row: an empty first cell, then the automatic and manual column names.
    page << "<td></td>" << m.valueCell << m.automaticAdjustmentColumn << "</td>\n";
    page << m.valueCell << m.manualAdjustmentColumn << "</td></tr>\n";
    const struct {
        const char* label;
        const QString& automatic;
        const QString& manual;
    } lanes[] = {
        {m.adjustedLaneOneLabel, t.lab_autorevise_q1, t.edt_reviseq1},
        {m.adjustedInnerLaneLabel, t.lab_autorevise_qN, t.edt_reviseqN},
    };
    // One row per lane: the label, the automatic flow and the manual flow, each in pcphpl.
    for (const auto& lane : lanes) {
        page << "<tr>" << m.boldLabelCell << lane.label << "</td>\n";
        page << m.boldValueCell << lane.automatic << "     pcphpl</td>\n";
        page << m.boldValueCell << lane.manual << "     pcphpl</td><tr>\n";
    }
}

} // namespace

QByteArray offRampReport(const OffRampReportTexts& texts) {
    // The markup follows the edition recorded in texts.
    const auto& markup = forEdition<OffRampReportMarkup>(texts.edition);
    ReportText page;
    report::writeOpening(page, texts);
    writeGeometry(page, texts, markup);
    writeFlows(page, texts, markup);
    writeResults(page, texts, markup);
    writeAdjustedFlows(page, texts, markup);
    page << markup.pageEnd;
    return page.bytes();
}

// Bundles the case, its shown results and the shared opening built for the given edition and logo
// paths; the report is then made from these texts alone.
OffRampReportTexts offRampReportTexts(const OffRampCase& c, const OffRampResults& results,
                                      Edition edition, const QString& logoPath,
                                      const QString& smallLogoPath) {
    return {c, results, report::opening(c, edition, logoPath, smallLogoPath)};
}
