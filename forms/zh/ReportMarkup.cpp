/*
 * Chinese labels for the report's opening block, covering analyst, route, agency, endpoints,
 * client, timing, target year and project abstract.
 */
#include "forms/ReportMarkup.h"

const ReportMarkup& ReportMarkup::chinese() {
    static const ReportMarkup markup{
        .analystLabel = "分析人員：",
        .routeDirectionLabel = "路線/方向：",
        .agencyLabel = "機關/公司：",
        .fromToLabel = "起/迄：",
        .clientLabel = "業主：",
        .dateLabel = "分析時間：",
        .analysisPeriodLabel = "分析時段：",
        .targetYearLabel = "分析年期：",
        .projectAbstractLabel = "計畫概述：",
    };
    return markup;
}
