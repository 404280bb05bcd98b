#pragma once
// The labels of the site table that every report page opens with. Markup, written as it stands.

struct ReportMarkup {
    const char* analystLabel;
    const char* routeDirectionLabel;
    const char* agencyLabel;
    const char* fromToLabel;
    const char* clientLabel;
    const char* dateLabel;
    const char* analysisPeriodLabel;
    const char* targetYearLabel;
    const char* projectAbstractLabel;

    static const ReportMarkup& chinese();
    static const ReportMarkup& english();
};
