/*
 * Tests the off-ramp chart by drawing the shipped flow-speed curves into a LineChart through
 * OffRampChart::draw, then reading back its named series and labels. ShippedCurves reads the two
 * curve files and forwards each draw with a lane count and two flows. snapshot and markerFlow read
 * the fixed series and the two marker series. rendered and tallestColumn grab a drawn chart as an
 * image and look for vertical lines by pixel colour. Several tests reuse one chart across many
 * draws, so each draw is expected to replace, not add to, what the draw before it left.
 */
#include "offramp/ui/OffRampChart.h"

#include "app/core/Edition.h"
#include "platform/LineChart.h"
#include "support/ScopedEdition.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

using platform::LineChart;
using platform::LineSeries;

namespace {

// These eleven series are expected after every draw, in the order snapshot records them. The
// marker series Series13 and Series14 are left out because they move with the flows. Entries 6 to
// 10 are Series8 to Series12, which CurvesSplitAtCapacityInTheirColours reads by offset from this
// array.
const char* const kFixedSeries[] = {"Series2",  "Series3",  "Series5", "Series7",
                                    "Series4",  "Series6",  "Series8", "Series9",
                                    "Series10", "Series11", "Series12"};

// Both files are read when an instance is built, so a test that keeps one instance reads them once
// for all its draws. The paths rely on string-literal concatenation, so TESSARO_DATA_DIR must
// expand to a string literal.
struct ShippedCurves {
    FlowSpeedCurve inner = readFlowSpeedCurve(TESSARO_DATA_DIR "/KEB_Pflow.ini");
    LaneFlowSpeedCurves lanes = readLaneFlowSpeedCurves(TESSARO_DATA_DIR "/KEB_Nflow.ini");

    void draw(LineChart& chart, int laneCount, float q1, float qN) const {
        OffRampChart::draw(chart, inner, lanes, laneCount, q1, qN);
    }
};

using Snapshot = std::vector<std::vector<std::tuple<double, double, QRgb>>>;

// Each fixed series gets one inner vector of (x, y, rgb) per point. Two snapshots are equal only
// when every series has the same points, in the same order, with the same colours. findSeries is
// dereferenced directly, so every name is assumed to exist in the chart.
Snapshot snapshot(const LineChart& chart) {
    Snapshot result;
    for (const char* name : kFixedSeries) {
        result.emplace_back();
        for (const auto& p : chart.findSeries(name)->points())
            result.back().emplace_back(p.x, p.y, p.colour.rgb());
    }
    return result;
}

// The flow a marker stands at, or nothing; fails unless it is a vertical line 0 to 110 in colour.
std::optional<double> markerFlow(const LineChart& chart, const char* series, const QColor& colour) {
    const auto& points = chart.findSeries(series)->points();
    // An empty series means no marker: this returns nullopt without recording a failure.
    if (points.empty())
        return std::nullopt;
    EXPECT_EQ(points.size(), 2u) << series;
    // Any size other than two has already failed above; returning here keeps the index reads below
    // in range.
    if (points.size() != 2)
        return std::nullopt;
    EXPECT_EQ(points[0].x, points[1].x) << series;
    EXPECT_EQ(points[0].y, 0) << series;
    EXPECT_EQ(points[1].y, 110) << series;
    EXPECT_EQ(points[0].colour, colour) << series;
    EXPECT_EQ(points[1].colour, colour) << series;
    // The shape and colour checks only record failures, so the flow is still returned and the
    // caller's comparison stays a separate check.
    return points[0].x;
}

// The label is assumed to exist; only its visibility is read, not its text.
bool shown(const LineChart& chart, const char* label) {
    return chart.findLabel(label)->isVisible();
}

const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);

// The column with the most pixels near the colour, and how many it has.
std::pair<int, int> tallestColumn(const QImage& image, const QColor& colour) {
    // A pixel is near when each channel is within 59 of the target. For kRed (255, 0, 0) that
    // means red above 195 and green and blue below 60, so antialiased pixels close to the line
    // colour still count.
    const auto near = [&](QRgb p) {
        return std::abs(qRed(p) - colour.red()) < 60 && std::abs(qGreen(p) - colour.green()) < 60 &&
               std::abs(qBlue(p) - colour.blue()) < 60;
    };
    // The search starts at column -1 with count 0, so an image with no matching pixel returns {-1,
    // 0}. Only a strictly larger count replaces the best, so ties keep the leftmost column.
    std::pair<int, int> best{-1, 0};
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += near(image.pixel(x, y));
        if (count > best.second)
            best = {x, count};
    }
    return best;
}

// At the off-ramp window's chart size.
QImage rendered(int laneCount, float q1, float qN) {
    LineChart chart;
    chart.resize(255, 249);
    // The temporary ShippedCurves reads both files again for each rendered image.
    ShippedCurves().draw(chart, laneCount, q1, qN);
    // grab paints the widget into a pixmap at its current size, so the resize above sets the image
    // to 255 by 249 pixels.
    return chart.grab().toImage();
}

} // namespace

TEST(OffRampChart, EachFlowGetsItsMarkerBelowItsCapacityAndItsTextFromThere) {
    // nextafter toward zero gives the largest float just below each threshold. The table can then
    // probe 1660, 2300 and 2000 from both sides down to the last representable step.
    const float below1660 = std::nextafter(1660.0f, 0.0f);
    const float below2300 = std::nextafter(2300.0f, 0.0f);
    const float below2000 = std::nextafter(2000.0f, 0.0f);
    const std::optional<double> none;
    const struct {
        int lanes;
        float q1, qN;
        // nullopt means the marker series must be empty; a value is the x both marker points must
        // share.
        std::optional<double> laneOneAt; // marker flow
        bool laneOneText;
        std::optional<double> innerAt;
        bool innerText;
    } cases[] = {
        {3, 1659, 2299, 1659, false, 2299, false},
        {3, 1660, 2300, none, true, none, true},
        {3, below1660, below2300, below1660, false, below2300, false},
        {3, 1660.5f, 2300.5f, none, true, none, true},
        // Lane 1's capacity is 1650, yet its text waits for 1660.
        {4, 1650, 2000, 1650, false, 2000, false},
        {6, 0, 2299, 0, false, 2299, false},
        {2, 1500, 1999, 1500, false, 1999, false},
        {2, 1500, 2000, 1500, false, none, true},
        {2, 1500, below2000, 1500, false, below2000, false},
        {2, 1500, 2299, 1500, false, none, true},
        // Below two lanes the innermost lane gets neither.
        {1, 1500, 500, 1500, false, none, false},
        {0, 0, 0, 0, false, none, false},
        {3, 0, 0, 0, false, 0, false},
        // Unavailable flows get neither.
        {3, -1, -1, none, false, none, false},
        {2, 1000, -1, 1000, false, none, false},
        {3, -1, 2400, none, false, none, true},
    };
    const ShippedCurves curves;
    LineChart chart; // one chart throughout: each draw must undo what the one before it did
    for (const auto& c : cases) {
        // Flows are printed in the trace because the nextafter cases differ from their neighbours
        // only in the last float digit.
        SCOPED_TRACE(testing::Message() << "N " << c.lanes << ", q1 " << c.q1 << ", qN " << c.qN);
        curves.draw(chart, c.lanes, c.q1, c.qN);
        EXPECT_EQ(markerFlow(chart, "Series13", kRed), c.laneOneAt);
        EXPECT_EQ(shown(chart, "lab_overflow1"), c.laneOneText);
        EXPECT_EQ(markerFlow(chart, "Series14", kLime), c.innerAt);
        EXPECT_EQ(shown(chart, "lab_overflow2"), c.innerText);
    }
}

// The first draw uses 3 lanes and zero flows. Its point counts are pinned, and then 100 varied
// draws must leave no trace once the same inputs are drawn again.
TEST(OffRampChart, RedrawingKeepsEverySeriesAsAfterTheFirstDraw) {
    const ShippedCurves curves;
    LineChart chart;
    curves.draw(chart, 3, 0, 0);
    const Snapshot first = snapshot(chart);
    const int counts[] = {24, 9, 18, 8, 21, 10, 3, 3, 3, 3, 3};
    for (std::size_t i = 0; i < std::size(kFixedSeries); ++i)
        EXPECT_EQ(int(first[i].size()), counts[i]) << kFixedSeries[i];

    // i % 3 cycles the lanes through 2, 3 and 4. The flows wrap within 0 to 1799 and 0 to 2599;
    // for example, i = 50 draws 4 lanes with q1 = 1850 % 1800 = 50 and qN = 2650 % 2600 = 50.
    for (int i = 0; i < 100; ++i) {
        curves.draw(chart, 2 + i % 3, float(i * 37 % 1800), float(i * 53 % 2600));
        // A marker holding more than two points would show that earlier draws' points had piled
        // up.
        EXPECT_LE(chart.findSeries("Series13")->count(), 2);
        EXPECT_LE(chart.findSeries("Series14")->count(), 2);
    }
    curves.draw(chart, 3, 0, 0);
    EXPECT_EQ(snapshot(chart), first);
    EXPECT_EQ(markerFlow(chart, "Series13", kRed), 0.0);
    EXPECT_EQ(markerFlow(chart, "Series14", kLime), 0.0);
}

TEST(OffRampChart, CurvesSplitAtCapacityInTheirColours) {
    LineChart chart;
    // With 3 lanes and both flows at 1000, each flow is below its capacity, so both markers sit at
    // x = 1000 while the curves are checked.
    ShippedCurves().draw(chart, 3, 1000, 1000);

    // Points are kept in ascending flow, so a branch beyond capacity reads backwards.
    const struct {
        const char* name;
        double firstX, firstY, lastX, lastY;
        QColor colour;
        bool inLegend;
    } series[] = {
        {"Series2", 0, 105, 2300, 55, QColor(0, 0, 255), true},
        {"Series3", 1150, 13, 2300, 55, QColor(255, 255, 0), false},
        {"Series5", 0, 103.0f, 1650, 55.0f, QColor(128, 0, 128), true},
        {"Series7", 950, 12.4f, 1650, 55.0f, QColor(0, 128, 0), false},
        {"Series4", 0, 104.0f, 2000, 55.0f, QColor(255, 0, 255), true},
        {"Series6", 1100, 13.3f, 2000, 55.0f, QColor(10, 36, 106), false},
        {"Series8", 900, 90, 1540, 110, QColor(0, 0, 0), false},
        {"Series9", 1000, 85, 1990, 110, QColor(128, 0, 0), false},
        {"Series10", 1300, 80, 2300, 100, QColor(58, 110, 165), false},
        {"Series11", 1500, 70, 2500, 87, QColor(128, 128, 0), false},
        {"Series12", 1500, 60, 2400, 69, QColor(0, 128, 128), false},
        {"Series13", 1000, 0, 1000, 110, QColor(255, 0, 0), true},
        {"Series14", 1000, 0, 1000, 110, QColor(0, 255, 0), true},
    };
    for (const auto& s : series) {
        SCOPED_TRACE(s.name);
        const LineSeries& found = *chart.findSeries(s.name);
        EXPECT_EQ(found.inLegend(), s.inLegend);
        // Requiring two points keeps front and back distinct. Being an ASSERT inside the loop, a
        // failure ends the whole test, so later series go unchecked.
        ASSERT_GT(found.count(), 1);
        EXPECT_EQ(found.points().front().x, s.firstX);
        EXPECT_EQ(found.points().front().y, s.firstY);
        EXPECT_EQ(found.points().back().x, s.lastX);
        EXPECT_EQ(found.points().back().y, s.lastY);
        for (const auto& p : found.points())
            EXPECT_EQ(p.colour, s.colour);
    }
    // The second boundary point of each letter, not only its ends.
    const double middles[][2] = {{1260, 90}, {1530, 85}, {1840, 80}, {2030, 70}, {2100, 60}};
    for (int i = 0; i < 5; ++i) {
        const auto& middle = chart.findSeries(kFixedSeries[6 + i])->points()[1];
        EXPECT_EQ(middle.x, middles[i][0]);
        EXPECT_EQ(middle.y, middles[i][1]);
    }
}

TEST(OffRampChart, TextsFollowTheEdition) {
    const struct {
        Edition edition;
        std::vector<std::pair<const char*, const char*>> series;
        const char* laneOneText;
        const char* innerText;
    } cases[] = {
        {Edition::Chinese,
         {{"Series13", "第一車道流率"},
          {"Series14", "內側車道流率"},
          {"Series2", "內車道"},
          {"Series3", "2超過內車道容量"},
          {"Series5", "第一車道"},
          {"Series7", "超過車道容量"},
          {"Series4", "第二車道"},
          {"Series6", "超過車道容量"},
          {"Series8", "Level A"},
          {"Series12", "Level E"}},
         "第一車道超過容量",
         "最內側車道超過容量"},
        {Edition::English,
         {{"Series13", "Flow(Lane 1)"},
          {"Series14", "Flow(Inner Lane)"},
          {"Series2", "Inner lane"},
          {"Series3", "2超過內車道容量"},
          {"Series5", "Lane 1"},
          {"Series7", "Over-Capacity"},
          {"Series4", "Lane 2"},
          {"Series6", "Over-Capacity"},
          {"Series8", "Level A"},
          {"Series12", "Level E"}},
         "Over-Capacity(Lane 1)",
         "Over-Capacity(Inner Lane)"},
    };
    for (const auto& c : cases) {
        // The edition is held for the whole iteration, so the fresh chart is drawn while that
        // edition is in force.
        const ScopedEdition edition(c.edition);
        LineChart chart;
        // A new chart per edition keeps the first edition's titles from carrying into the second
        // case.
        ShippedCurves().draw(chart, 3, 0, 0);
        for (const auto& [name, title] : c.series)
            EXPECT_EQ(chart.findSeries(name)->title(), QString::fromUtf8(title)) << name;
        EXPECT_EQ(chart.findLabel("lab_overflow1")->text(), QString::fromUtf8(c.laneOneText));
        EXPECT_EQ(chart.findLabel("lab_overflow2")->text(), QString::fromUtf8(c.innerText));
    }
}

TEST(OffRampChart, MissingCurveFilesStillDrawBoundariesAndMarkers) {
    LineChart chart;
    // Empty paths give curves read from no file. The drawing still has to produce the boundary
    // series and both markers at the requested flows.
    OffRampChart::draw(chart, readFlowSpeedCurve(QString()), readLaneFlowSpeedCurves(QString()), 3,
                       1500, 1800);
    // 18 and 3 are the same counts the redraw test pins for Series5 and Series8 with the shipped
    // files.
    EXPECT_EQ(chart.findSeries("Series5")->count(), 18);
    EXPECT_EQ(chart.findSeries("Series8")->count(), 3);
    EXPECT_EQ(markerFlow(chart, "Series13", kRed), 1500.0);
    EXPECT_EQ(markerFlow(chart, "Series14", kLime), 1800.0);
}

TEST(OffRampChart, RendersTheMarkersAsVerticalLinesAtTheirFlows) {
    // With 3 lanes, the red marker is at 500 and the lime one at 1500. Flow grows to the right, so
    // the lime column must lie more than 40 pixels right of the red one, and each must be over 80
    // of the 249 pixel rows tall.
    const QImage both = rendered(3, 500, 1500);
    const auto [laneOneAt, laneOneHeight] = tallestColumn(both, kRed);
    const auto [innerAt, innerHeight] = tallestColumn(both, kLime);
    EXPECT_GT(laneOneHeight, 80);
    EXPECT_GT(innerHeight, 80);
    EXPECT_GT(innerAt, laneOneAt + 40);

    // Unavailable flows leave no line.
    const QImage none = rendered(3, -1, -1);
    // With flows of -1, no column may reach 30 matching pixels in either colour.
    EXPECT_LT(tallestColumn(none, kRed).second, 30);
    EXPECT_LT(tallestColumn(none, kLime).second, 30);
}
