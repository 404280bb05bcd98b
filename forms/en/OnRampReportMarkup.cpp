/*
 * Holds the English HTML fragments for the on-ramp report, built once in a function-local static
 * and returned by reference. Unlike the off-ramp markup, most fields bundle a whole row prefix:
 * they open a `<tr>`, include the label cell and leave the value cell open. The headings are
 * complete rows that span several columns. Several fragments also close what an earlier fragment
 * opened, so the order in which the report writes them matters.
 */
#include "forms/OnRampReportMarkup.h"

// The function-local static is initialized once, even under concurrent first calls, as the
// language guarantees.
const OnRampReportMarkup& OnRampReportMarkup::english() {
    // `accelerationLaneCarFlowCell` and `heavyVehicleFactorCell` begin with `"  %</td>"`, which
    // closes the previous value cell after a percentage. They must therefore follow a share value,
    // not start a row. Likewise, `designLevelUnit` ends a cell, and `levelOfServiceUnit` ends both
    // the cell and the row. The flow and inner-lane labels, by contrast, are bare texts that the
    // caller wraps in cells. Headings differ in column span: 4 for geometry, inner lanes and
    // results, but 3 for the flows table.
    static const OnRampReportMarkup markup{
        .geometryHeading = "<tr><th align=\"left\" colspan=4>Geometric Design</th></tr>\n",
        .laneCountCell = "<tr><td width=320 align=\"center\">No. of Mainlanes：</td><td width=130 "
                         "align=\"center\">",
        .heavyVehiclePceCell = "<td width=320 align=\"center\">PCE of Heavy Vehicle(Et)：</td><td "
                               "width=130 align=\"center\">",
        .laneWidthFactorCell = "<tr><td align=\"center\" width=320>Lane Width and Lateral "
                               "Clearance Adj. Factor(fw)：</td><td align=\"center\" td width=130>",
        .driverFactorCell = "<td align=\"center\" width=320>Driver Character Adj. Factor "
                            "(fP)：</td><td align=\"center\" td width=130>",
        .designLevelCell = "<tr><td align=\"center\" width=320>Design LOS：</td><td "
                           "align=\"center\" td width=130>",
        .designLevelUnit = " </td>\n",
        .speedLimitCell = "<td align=\"center\">Speed Limit(kph)：</td><td align=\"center\">",

        .flowsHeading = "<tr><th align=\"left\" colspan=3>Flow Rate of Merge Point  </th></tr>\n",
        .mainlaneColumn = "Mainlane",
        .rampColumn = "Ramp",
        .peakHourFlowLabel = "Peak-Hour Flow Rate(Qv)：",
        .peakHourFactorLabel = "PHF：",
        .peak15MinuteFlowLabel = "Peak 15min. Flow Rate(Q)：",
        .heavyVehicleShareLabel = "% of Heavy Vehicle(Pt)：",
        .carDemandFlowLabel = " Car Service Flow Rate：",
        .heavyVehicleDemandFlowLabel = " Heavy Vehicle Service Flow Rate：",

        .innerLanesHeading =
            "<tr><th align=\"left\" colspan=4 >% of Flow Rate in Inner Lane</th></tr>\n",
        .innerLaneCarShareLabel = "% of Car in Mainlane using Inner Lane：",
        .accelerationLaneCarShareLabel = "% of Ramp Car in Acceleration Lane：",
        .innerLaneHeavyVehicleUseCell = "<tr><td align=\"center\" width=320>% of Heavy Vehicle in "
                                        "Mainlane using Inner Lane：</td><td  width=130 "
                                        "align=\"center\" >",
        .accelerationLaneCarFlowCell = "  %</td><th width=320 td align=\"center\">Car Flow Rate "
                                       "in Acceleration Lane：</td><th td  width=130 "
                                       "align=\"center\">",
        .innerLaneHeavyVehicleShareCell = "<tr><th td width=320 align=\"center\">% of Heavy "
                                          "Vehicles in Inner Lane(Pt)：</td><th td  width=130 "
                                          "align=\"center\">",
        .heavyVehicleFactorCell = "  %</td><th td width=320 align=\"center\">Heavy Vehicle Adj. "
                                  "Factor(fHV)：</td><th td  width=130 align=\"center\">",

        .resultsHeading = "<tr><th align=\"left\" colspan=4>Result</th></tr>\n",
        .checkPointFlowCell = "<tr><th td width=370 align=\"center\">Check Point of Ramp Roadway "
                              "Junction Flow Rate in Each Inner Lane(qi)：</td><th td width=130 "
                              "align=\"center\"  > ",
        .equivalentFlowCell = "<tr><th td width=370 align=\"center\">Equivalent Passenger Car "
                              "Flow Rate under Base Conditions(qe)：</td><th td width=130 "
                              "align=\"center\" >",
        .levelOfServiceCell = "<th td width=220 align=\"center\" >LOS：</td><th td width=180 "
                              "align=\"center\">",
        .levelOfServiceUnit = "  </td></tr>\n",
        .averageSpeedCell = "<tr><th td width=370 align=\"center\">Avg.Travel Speed：</td><th td "
                            "width=130 align=\"center\">",
        .suggestionCell = "<tr><th td width=370 align=\"center\">Suggestion：</td><th td colspan=3 "
                          "align=\"left\">",
    };
    // Every call returns the same static instance.
    return markup;
}
