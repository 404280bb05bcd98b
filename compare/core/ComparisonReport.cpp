/*
 * Builds the comparison page as HTML text: one table with a label column and one column per
 * counted case. Each layout pairs a row table with the markup's labels and units by index.
 * comparison walks the rows in order, opens the output section at outputFrom, and writes only the
 * rows whose box name is in the page's ticked set. A row shows either the text its case column
 * holds at valueRow or, for a density row, a density worked out from two such texts. The box name
 * tables below are the object names of the form's check boxes, so a ticked set built from those
 * names selects these rows.
 */
#include "compare/core/ComparisonReport.h"

#include "app/core/ReportPieces.h"
#include "forms/CompareReportMarkup.h"
#include "offramp/core/DivergeComputation.h"
#include "onramp/core/MergeComputation.h"
#include "platform/ConversionError.h"
#include "platform/Numbers.h"

#include <optional>
#include <span>
#include <type_traits>

// Box names in the order the form lays out the on-ramp check boxes, three to a line; a name that
// appears in kOnRampRows selects every row that carries it.
const char* const kOnRampBoxes[21] = {
    "chk_lannum", "chk_heavy_percent", "chk_Qac",           "chk_vfpcu",
    "chk_rate",   "chk_fhv",           "chk_flow",          "chk_vffw",
    "chk_check",  "chk_PHF",           "chk_vffp",          "chk_qe",
    "chk_p15",    "chk_Qfc",           "chk_avsshow",       "chk_hea",
    "chk_Qft",    "chk_bpershow",      "chk_small_percent", "chk_Pt",
    "chk_levshow"};

const char* const kOffRampBoxes[18] = {
    "chk_lannum1", "chk_Ld",    "chk_fh",       "chk_vfpcu1", "chk_ravalue", "chk_qe1",
    "chk_flow1",   "chk_vffw1", "chk_avsshow1", "chk_PHF1",   "chk_vfp15",   "chk_K",
    "chk_hea1",    "chk_Q",     "chk_denshow",  "chk_Lv",     "chk_Qh",      "chk_levshow1"};

namespace {

// speedRow value for a row that prints its text as it stands rather than a density.
constexpr int kNoSpeed = -1;

// A printed row: its box, the width of its label cell, and the case-value row it shows; a density
// row shows the density of the flow in valueRow at the speed in speedRow.
struct Row {
    const char* box;
    int labelWidth;
    int valueRow;
    int speedRow = kNoSpeed;
};

// Everything one page kind needs. rows and markup are read at the same index, so they must be of
// equal length; the static_asserts below check this at compile time for both kinds.
struct Layout {
    std::span<const Row> rows;
    std::span<const ComparisonRowMarkup> markup;
    int outputFrom;    // the first row after the output section row
    int inputFormRows; // the rows that case 3's cell closes
    QString (*density)(float flow, float speed);
};

// Several boxes name two rows, so one tick prints both; chk_flow, for example, shows case-value
// rows 1 and 2. chk_bpershow is the density row, with its flow from row 24 and its speed from row
// 49. The one 250-wide label belongs to chk_small_percent.
constexpr Row kOnRampRows[] = {{"chk_lannum", 200, 0},
                               {"chk_vfpcu", 200, 9},
                               {"chk_flow", 200, 1},
                               {"chk_flow", 200, 2},
                               {"chk_PHF", 200, 3},
                               {"chk_PHF", 200, 4},
                               {"chk_p15", 200, 5},
                               {"chk_p15", 200, 6},
                               {"chk_hea", 200, 7},
                               {"chk_hea", 200, 8},
                               {"chk_small_percent", 250, 14},
                               {"chk_heavy_percent", 200, 15},
                               {"chk_rate", 200, 10},
                               {"chk_vffw", 200, 13},
                               {"chk_vffp", 200, 12},
                               {"chk_Qfc", 200, 16},
                               {"chk_Qfc", 200, 17},
                               {"chk_Qft", 200, 18},
                               {"chk_Qft", 200, 19},
                               {"chk_Pt", 200, 20},
                               {"chk_Qac", 200, 11},
                               {"chk_fhv", 200, 21},
                               {"chk_check", 200, 22},
                               {"chk_qe", 200, 24},
                               {"chk_avsshow", 200, 49},
                               {"chk_bpershow", 200, 24, 49},
                               {"chk_levshow", 200, 48}};

// The two chk_denshow rows work out densities from rows 38 with 40 and from rows 43 with 45. The
// chk_qe1 and chk_avsshow1 rows also show those same rows plainly.
constexpr Row kOffRampRows[] = {
    {"chk_lannum1", 200, 0},   {"chk_vfpcu1", 200, 9},       {"chk_flow1", 200, 25},
    {"chk_flow1", 200, 26},    {"chk_PHF1", 200, 3},         {"chk_PHF1", 200, 27},
    {"chk_hea1", 200, 7},      {"chk_hea1", 200, 29},        {"chk_Lv", 200, 30},
    {"chk_Ld", 200, 31},       {"chk_ravalue", 250, 50},     {"chk_vffw1", 200, 13},
    {"chk_vfp15", 200, 5},     {"chk_Q", 200, 32},           {"chk_Q", 200, 35},
    {"chk_Qh", 200, 33},       {"chk_Qh", 200, 36},          {"chk_fh", 200, 34},
    {"chk_fh", 200, 37},       {"chk_qe1", 200, 38},         {"chk_qe1", 200, 43},
    {"chk_avsshow1", 200, 40}, {"chk_avsshow1", 200, 45},    {"chk_K", 200, 42},
    {"chk_K", 200, 47},        {"chk_denshow", 200, 38, 40}, {"chk_denshow", 200, 43, 45},
    {"chk_levshow1", 200, 41}, {"chk_levshow1", 200, 46}};

// A mismatch here would let writeRow index past the end of the markup array.
static_assert(std::size(kOnRampRows) == std::extent_v<decltype(CompareReportMarkup::onRampRows)>);
static_assert(std::size(kOffRampRows) == std::extent_v<decltype(CompareReportMarkup::offRampRows)>);

// Returns no value instead of throwing, so a text that does not convert prints as a dash rather
// than ending the page with an error.
std::optional<float> number(const QString& text) {
    try {
        return platform::textToFloat(text);
    } catch (const platform::ConversionError&) {
        return std::nullopt;
    }
}

// The file keeps no density; it is worked out from the texts of the flow and the speed as the
// analysis window works it out from their values. "-" when either is not a number.
QString densityOf(const CaseColumn& c, const Row& row, const Layout& layout) {
    const std::optional<float> flow = number(c.values[row.valueRow]);
    const std::optional<float> speed = number(c.values[row.speedRow]);
    // Flow "1800" with speed "abc" gives "-", and the layout's density function is not called.
    return flow && speed ? layout.density(*flow, *speed) : QString("-");
}

void writeRow(report::ReportText& page, const ComparisonPage& p, const Layout& layout, int index) {
    const Row& row = layout.rows[index];
    const ComparisonRowMarkup& markup = layout.markup[index];
    // Any width other than 250 prints as 200.
    page << (row.labelWidth == 250 ? "<tr><td width=250 align=\"center\">"
                                   : "<tr><td width=200 align=\"center\">")
         << markup.label << "</td>\n";
    // For input-form rows, case 3's cell closes the row itself, and the check after the loop then
    // skips the final </tr> when case 3 is counted. The row is closed once either way.
    const bool inputForm = index < layout.inputFormRows;
    for (int k = 0; k < kComparedCases; ++k) {
        // An uncounted case gets no cell at all, so the cells line up with the header row, which
        // skips it too.
        if (!p.counted[k])
            continue;
        const CaseColumn& c = p.cases[k];
        page << "<td width=100 align=\"center\">"
             << (row.speedRow == kNoSpeed ? c.values[row.valueRow] : densityOf(c, row, layout));
        // A markup with no unit prints the value alone.
        if (markup.unit)
            page << "          " << markup.unit;
        page << (inputForm && k == 2 ? "</td></tr>\n" : "</td>\n");
    }
    if (!inputForm || !p.counted[2])
        page << "</tr>\n";
}

QByteArray comparison(const ComparisonPage& p, const Layout& layout) {
    // Labels and headings come from this one markup whatever layout is passed.
    const CompareReportMarkup& markup = CompareReportMarkup::chinese();
    report::ReportText page;
    report::writeHead(page, p.logo_path, p.small_logo_path);
    page << report::kTableOpening;
    // Empty corner cell above the label column.
    page << "<tr><td width=200 align=\"center\"></td>\n";
    for (int k = 0; k < kComparedCases; ++k)
        if (p.counted[k])
            page << "<th width=100 align=\"center\">" << markup.caseHeadings[k] << "</td>\n";
    page << "</tr>\n";
    const auto section = [&](const char* name) {
        page << "<tr><th width=200 align=\"center\">" << name << "</th></tr>\n";
    };
    section(markup.inputSection);
    // outputFrom is tested before the tick, so the output heading appears even when no output row
    // is ticked.
    for (int index = 0; index < std::ssize(layout.rows); ++index) {
        if (index == layout.outputFrom)
            section(markup.outputSection);
        if (p.ticked.contains(layout.rows[index].box))
            writeRow(page, p, layout, index);
    }
    return page.bytes();
}

} // namespace

QByteArray onRampComparison(const ComparisonPage& page) {
    // On-ramp: the output heading and the end of the input-form rows both fall at index 13, the
    // chk_vffw row.
    return comparison(
        page, {kOnRampRows, CompareReportMarkup::chinese().onRampRows, 13, 13, mergeDensityShown});
}

QByteArray offRampComparison(const ComparisonPage& page) {
    // Off-ramp: the output heading comes before index 12, the chk_vfp15 row, which still closes
    // its row in case 3's cell as the rows before it do.
    return comparison(
        page, {kOffRampRows, CompareReportMarkup::chinese().offRampRows, 12, 13, laneDensityShown});
}
