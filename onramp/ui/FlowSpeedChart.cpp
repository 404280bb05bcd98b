/*
 * Draws a flow–speed chart on a platform::LineChart. The curve is split at its capacity point into
 * two series, and five fixed three-point lines mark the level A to E boundaries. It then adds
 * either a vertical red marker at the given flow or, at or above capacity, an over-capacity label.
 * The series and the label are made on the first draw and found by name after that, so each draw
 * clears and refills them rather than adding more.
 */
#include "onramp/ui/FlowSpeedChart.h"

#include "app/core/Edition.h"
#include "forms/FlowSpeedChartTexts.h"
#include "platform/LineChart.h"

namespace FlowSpeedChart {

namespace {

// The class library's standard colours.
const QColor blue(0, 0, 255);
const QColor lime(0, 255, 0);
const QColor black(0, 0, 0);
const QColor maroon(128, 0, 0);
const QColor green(0, 128, 0);
const QColor olive(128, 128, 0);
const QColor teal(0, 128, 128);
const QColor red(255, 0, 0);

// The curve index where the first series ends and the second begins. Both series include it, so
// the two lines meet.
constexpr int kCapacityPoint = 23;
// At or above this flow no marker is drawn and the over-capacity label shows.
constexpr float kCapacity = 2300.0f;
// The marker's top, equal to the highest boundary point (110, levels A and B).
constexpr double kMarkerTop = 110;

// One level boundary: its series name, legend title, colour and three (flow, speed) points joined
// as a line.
struct Boundary {
    const char* name;
    const char* title;
    QColor colour;
    double points[3][2];
};

const Boundary kBoundaries[] = {
    {"Series4", "Level A", black, {{1000, 90}, {1260, 90}, {1540, 110}}},
    {"Series5", "Level B", maroon, {{1300, 85}, {1530, 85}, {1990, 110}}},
    {"Series6", "Level C", green, {{1600, 80}, {1840, 80}, {2300, 100}}},
    {"Series7", "Level D", olive, {{1800, 70}, {2030, 70}, {2500, 87}}},
    {"Series8", "Level E", teal, {{1900, 60}, {2100, 60}, {2400, 69}}},
};

// Runs only when Series2 is missing. The series are added in legend order: curve, over-capacity
// part, the five boundaries, the marker.
void setUp(platform::LineChart& chart) {
    const FlowSpeedChartTexts& texts = forEdition<FlowSpeedChartTexts>();
    chart.setFootText(texts.footText);
    chart.setAxisTitles(texts.flowAxis, texts.speedAxis);
    chart.addSeries("Series2", texts.innerLane, blue, true);
    chart.addSeries("Series3", texts.overCapacity, lime, true);
    for (const auto& b : kBoundaries)
        chart.addSeries(b.name, b.title, b.colour, false);
    chart.addSeries("Series9", texts.flowRate, red, true);
    // Below free-flow speed and left of the congested branch the plot is empty; the text shows
    // only when no marker stands there.
    chart.addLabel("lab_overflow", texts.overCapacity, red, Qt::AlignBottom | Qt::AlignLeft);
}

// Fills indices first to last inclusive, replacing what the series held.
void fillCurve(platform::LineSeries& series, const FlowSpeedCurve& curve, int first, int last,
               const QColor& colour) {
    series.clear();
    for (int i = first; i <= last; ++i)
        series.addXY(curve.x[i], curve.y[i], QString(), colour);
}

} // namespace

void draw(platform::LineChart& chart, const FlowSpeedCurve& curve, float qe) {
    // Series2 being present marks a chart already set up. Calling setUp again would add duplicate
    // series.
    if (!chart.findSeries("Series2"))
        setUp(chart);
    platform::LineSeries& marker = *chart.findSeries("Series9");
    platform::ChartLabel& overflow = *chart.findLabel("lab_overflow");
    // Cleared first, so an early return at capacity leaves no old marker and the label shows only
    // when this draw sets it.
    marker.clear();
    overflow.setVisible(false);

    fillCurve(*chart.findSeries("Series2"), curve, 0, kCapacityPoint, blue);
    fillCurve(*chart.findSeries("Series3"), curve, kCapacityPoint, FlowSpeedCurve::kSize - 1, lime);
    for (const auto& b : kBoundaries) {
        platform::LineSeries& series = *chart.findSeries(b.name);
        series.clear();
        for (const auto& p : b.points)
            series.addXY(p[0], p[1], QString(), b.colour);
    }

    // Example: qe 2300 shows the label and returns; qe 1800 draws a line from (1800, 0) to (1800,
    // 110).
    if (qe >= kCapacity) {
        overflow.setVisible(true);
        return;
    }
    marker.addXY(qe, 0, QString(), red);
    marker.addXY(qe, kMarkerTop, QString(), red);
}

} // namespace FlowSpeedChart
