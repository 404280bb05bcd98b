/*
 * Builds the on-ramp speed-flow chart once and refills it on every draw. setUp creates the named
 * series and the overflow label. draw then finds them again by name and loads the curve, the five
 * fixed level boundaries and the flow marker into them.
 */
#include "onramp/ui/OnRampChart.h"

#include "app/core/Edition.h"
#include "app/ui/FlowSpeedChartDrawing.h"
#include "forms/FlowSpeedChartTexts.h"
#include "platform/LineChart.h"

namespace OnRampChart {

using namespace FlowSpeedChartDrawing;

namespace {

constexpr float kCapacity = 2300.0f;

// Each boundary is a three-point line of (flow, speed) pairs. For example, level A runs flat at 90
// from flow 1000 to 1260, then rises to 110 at 1540.
const Boundary kBoundaries[] = {
    {"Series4", "Level A", kBlack, {{1000, 90}, {1260, 90}, {1540, 110}}},
    {"Series5", "Level B", kMaroon, {{1300, 85}, {1530, 85}, {1990, 110}}},
    {"Series6", "Level C", kGreen, {{1600, 80}, {1840, 80}, {2300, 100}}},
    {"Series7", "Level D", kOlive, {{1800, 70}, {2030, 70}, {2500, 87}}},
    {"Series8", "Level E", kTeal, {{1900, 60}, {2100, 60}, {2400, 69}}},
};

void setUp(platform::LineChart& chart) {
    const FlowSpeedChartTexts& texts = forEdition<FlowSpeedChartTexts>();
    setUpFrame(chart);
    chart.addSeries("Series2", texts.innerLane, kBlue, true);
    chart.addSeries("Series3", texts.overCapacity, kLime, true);
    addBoundarySeries(chart, kBoundaries);
    // The flow marker series is added after the curve and boundary series; draw later looks it up
    // by this name.
    chart.addSeries("Series9", texts.flowRate, kRed, true);
    // Below free-flow speed and left of the congested branch the plot is empty; the text shows
    // only when no marker stands there.
    chart.addLabel("lab_overflow", texts.overCapacity, kRed, Qt::AlignBottom | Qt::AlignLeft);
}

} // namespace

void draw(platform::LineChart& chart, const FlowSpeedCurve& curve, float qe) {
    // Series2 exists only once setUp has run, so its absence marks a chart that has not been set
    // up yet.
    if (!chart.findSeries("Series2"))
        setUp(chart);
    // The inner-lane curve is split into two series at the capacity point. Both index ranges
    // include kCapacityPoint, so the blue and lime parts meet there.
    fillCurve(*chart.findSeries("Series2"), curve, 0, FlowSpeedCurve::kCapacityPoint, kBlue);
    fillCurve(*chart.findSeries("Series3"), curve, FlowSpeedCurve::kCapacityPoint,
              FlowSpeedCurve::kSize - 1, kLime);
    fillBoundaries(chart, kBoundaries);
    // qe is compared against kCapacity (2300). The marker point or the overflow text is chosen
    // inside markFlow.
    markFlow(*chart.findSeries("Series9"), *chart.findLabel("lab_overflow"), qe, kCapacity, kRed);
}

} // namespace OnRampChart
