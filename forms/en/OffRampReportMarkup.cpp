/*
 * Holds the English captions and HTML fragments for the off-ramp report, built once in a
 * function-local static and returned by reference. The table mixes plain labels and headings with
 * table-cell openings such as `<td width=320 align="center">`. Most cell strings leave the tag
 * open, so the report builder must append the value and the closing tag itself. The
 * `suggestionCells` entry closes its label cell but leaves the two-column value cell open, and
 * `pageEnd` is the only entry that closes the table.
 */
#include "forms/OffRampReportMarkup.h"

const OffRampReportMarkup& OffRampReportMarkup::english() {
    // Designated initializers must follow the member declaration order of `OffRampReportMarkup`,
    // so a new field has to be inserted at its matching position. The geometry label and value
    // cells use a 320/130 width pair, while `labelCell` and `valueCell` use 310/300. Mixing the
    // two pairs inside one table would misalign its columns.
    static const OffRampReportMarkup markup{
        .geometryHeading = "Geometric Design",
        .laneCountLabel = "NO. of Mainlanes(N)：",
        .heavyVehiclePceLabel = "PCE of Heavy Vehicle(Et)：",
        .geometryLabelCell = "<td width=320 align=\"center\">",
        .geometryValueCell = "<td width=130 align=\"center\">",
        .laneWidthFactorLabel = "Lane Width and Lateral Clearance Adj. Factor(fw)：",
        .designLevelLabel = "Design LOS：",
        .designLevelUnit = "  ",
        .speedLimitLabel = "Speed Limit(kph)：",
        .parametersHeading = "Related Parameters",
        .vehicleLengthLabel = "Vehicle Length(Lv)：",
        .detectorLengthLabel = "Detector Length(Ld)：",
        .laneOneHeavyVehicleShareLabel = "% of Heavy Vehicle in Mainlane enter Lane 1：",

        .labelCell = "<td width=310 align=\"center\">",
        .valueCell = "<td width=300 align=\"center\">",
        .boldLabelCell = "<th width=310 align=\"center\">",
        .boldValueCell = "<th width=300 align=\"center\">",
        .flowsHeading = "Upstream Diverge Area Flow",
        .mainlaneColumn = "Mainlane",
        .decelerationLaneColumn = "Deceleration Lane",
        .peakHourFlowLabel = "Peak-Hour Service Flow Rate：",
        .peakHourFactorLabel = "PHF：",
        .peak15MinuteFlowLabel = "Peak 15min. Service Flow Rate：",
        .heavyVehicleShareLabel = "% of Heavy Vehicle(Pt)：",
        .resultsHeading = "Result",
        .checkPointHeading = "Check Point of Ramp Roadway Junction Flow Rate Analysis",
        .laneOneColumn = "Lane 1",
        .innerLaneColumn = "Inner Lane",
        .flowLabel = "Flow Rate：",
        .heavyVehicleFlowLabel = "Heavy Vehicle Flow Rate：",
        .vehicleTypeFactorLabel = "Vehicle Type Adj. Factor (fV)：",
        .equivalentFlowLabel =
            "Equivqlent Passenger Car Flow Rate under Base Conditions Adjusting：",
        .averageSpeedLabel = "Avg. Travel Speed(S)：",
        .occupancyLabel = "Occupancy(O)：",
        .levelOfServiceLabel = "LOS：",
        .levelOfServiceUnit = " ",
        .suggestionCells = "<th width=310 align=\"center\">Suggestion：</td><th width=300 "
                           "align=\"left\" colspan=2>",
        .adjustedFlowsHeading =
            "Equivalent Passenger Car Flow Rate under Base Conditions Adjusting",
        .automaticAdjustmentColumn = "Automatic Adj.",
        .manualAdjustmentColumn = "Manual Adj.",
        .adjustedLaneOneLabel =
            "Equivqlent Passenger Car Flow Rate under Base Conditions Adjusting(q1)：",
        .adjustedInnerLaneLabel =
            "Equivqlent Passenger Car Flow Rate under Base Conditions Adjusting(qN)：",
        .pageEnd = "</table>\n",
    };
    // The object has static storage duration, so the returned reference never dangles and every
    // call yields the same instance.
    return markup;
}
