/*
 * Supplies the English labels for the report's site-description header, built once and returned by
 * reference.
 */
#include "forms/ReportMarkup.h"

const ReportMarkup& ReportMarkup::english() {
    // Each label ends in a full-width colon, matching the other report tables, so the value can be
    // appended directly after it.
    static const ReportMarkup markup{
        .analystLabel = "Analyst：",
        .routeDirectionLabel = "Street Name/Direction：",
        .agencyLabel = "Agency or Company：",
        .fromToLabel = "From/To：",
        .clientLabel = "Client：",
        .dateLabel = "Date Performed：",
        .analysisPeriodLabel = "Analysis Time Period：",
        .targetYearLabel = "Analysis Target Year：",
        .projectAbstractLabel = "Project Abstract：",
    };
    return markup;
}
