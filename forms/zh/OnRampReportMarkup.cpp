/*
 * Holds the Chinese edition's HTML fragments for the on-ramp report: heading rows, label cells
 * that end by opening a value cell, bare label texts for cells supplied elsewhere, and units that
 * close a value cell. The table is built once on first call and returned by reference. A fragment
 * that ends in an open cell expects a value and a closing tag to follow it.
 */
#include "forms/OnRampReportMarkup.h"

const OnRampReportMarkup& OnRampReportMarkup::chinese() {
    // Order matters where a fragment begins by closing the previous cell:
    // accelerationLaneCarFlowCell and heavyVehicleFactorCell both start with "  %</td>", so each
    // must directly follow a percentage value. designLevelUnit closes only its own cell, while
    // levelOfServiceUnit also ends the row. The flows heading spans three columns and the other
    // headings span four.
    static const OnRampReportMarkup markup{
        .geometryHeading = "<tr><th align=\"left\" colspan=4>幾何設計</th></tr>\n",
        .laneCountCell = "<tr><td width=320 align=\"center\">主線車道數：</td><td width=130 "
                         "align=\"center\">",
        .heavyVehiclePceCell = "<td width=320 align=\"center\">大車之小客車當量(Et)：</td><td "
                               "width=130 align=\"center\">",
        .laneWidthFactorCell =
            "<tr><td align=\"center\">車道及路肩寬調整因數(fw)：</td><td align=\"center\">",
        .driverFactorCell = "<td align=\"center\" width=320>駕駛員特性調整因素(fp)：</td><td "
                            "align=\"center\">",
        .designLevelCell = "<tr><td align=\"center\">設計服務水準：</td><td align=\"center\">",
        .designLevelUnit = " 級</td>\n",
        .speedLimitCell = "<td align=\"center\">行車速限(kph)：</td><td align=\"center\">",

        .flowsHeading = "<tr><th align=\"left\" colspan=3>併入點之流率資料</th></tr>\n",
        .mainlaneColumn = "主線",
        .rampColumn = "匝道",
        .peakHourFlowLabel = "尖峰小時流率(Qv)：",
        .peakHourFactorLabel = "尖峰小時係數(PHF)：",
        .peak15MinuteFlowLabel = "尖峰15分鐘流率(Q)：",
        .heavyVehicleShareLabel = "大車比例(Pt)：",
        .carDemandFlowLabel = " 小車需求流率：",
        .heavyVehicleDemandFlowLabel = " 大車需求流率：",

        .innerLanesHeading = "<tr><th align=\"left\" colspan=4>主線內車道流率比例</th></tr>\n",
        .innerLaneCarShareLabel = "主線小車使用內車道比例：",
        .accelerationLaneCarShareLabel = "匝道小車進入加速車道比例：",
        .innerLaneHeavyVehicleUseCell =
            "<tr><td align=\"center\">主線大車使用內車道比例：</td><td align=\"center\">",
        .accelerationLaneCarFlowCell =
            "  %</td><th td align=\"center\">加速車道之小車流率：</td><th "
            "td align=\"center\">",
        .innerLaneHeavyVehicleShareCell =
            "<tr><th td align=\"center\">內車道大車比例(Pt)：</td><th td align=\"center\">",
        .heavyVehicleFactorCell = "  %</td><th td align=\"center\">大車調整因數(fhv)：</td><th td "
                                  "align=\"center\">",

        .resultsHeading = "<tr><th align=\"left\" colspan=4>分析結果</th></tr>\n",
        .checkPointFlowCell = "<tr><th td width=370 align=\"center\">檢核點上各內車道的流率(qi)："
                              "</td><th td width=130 align=\"center\"  > ",
        .equivalentFlowCell = "<tr><th td align=\"center\">基本狀況下之對等流率(qe)：</td><th td "
                              "align=\"center\" >",
        .levelOfServiceCell =
            "<th td align=\"center\">服務水準(LOS)：</td><th td align=\"center\">",
        .levelOfServiceUnit = "  級</td></tr>\n",
        .averageSpeedCell =
            "<tr><th td align=\"center\">平均行車速率：</td><th td align=\"center\">",
        .suggestionCell = "<tr><th td align=\"center\">建議：</td><th td colspan=3 align=\"left\">",
    };
    return markup;
}
