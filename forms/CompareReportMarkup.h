#pragma once
// The comparison pages' headings and row labels. Markup, written as it stands. Only the Chinese
// edition has the comparison.

// A row's label and its unit; a row without a unit has nullptr.
struct ComparisonRowMarkup {
    const char* label;
    const char* unit;
};

struct CompareReportMarkup {
    const char* caseHeadings[3];
    const char* inputSection;
    const char* outputSection;
    // In print order.
    ComparisonRowMarkup onRampRows[27];
    ComparisonRowMarkup offRampRows[29];

    static const CompareReportMarkup& chinese();
};
