/*
 * Draws the off-ramp speed-flow diagram on a platform line chart. setUp runs only when the chart
 * has no "Series2"; it adds the frame, the two marker series, the inner-lane and outer-lane curves
 * (each split at capacity), the five level boundaries and two red overflow labels. Each later draw
 * call refills the curve and boundary series from the passed curves and marks the lane-1 flow q1
 * and the innermost-lane flow qN against limits that depend on the lane count.
 */
#include "offramp/ui/OffRampChart.h"

#include "app/core/Edition.h"
#include "app/ui/FlowSpeedChartDrawing.h"
#include "forms/OffRampChartTexts.h"
#include "platform/LineChart.h"

namespace OffRampChart {

using namespace FlowSpeedChartDrawing;

namespace {

// Linux desktops have no system colours for these two; the classic Windows scheme's.
const QColor kActiveCaption(10, 36, 106);
// The Level C boundary's colour.
const QColor kDesktop(58, 110, 165);
const QColor kDarkGreen(0, 128, 64);
const QColor kPink(255, 0, 128);

// Lane 1 counts as over capacity only from 1660, a little past its capacity of 1650.
constexpr float kLaneOneLimit = 1660.0f;
// Innermost-lane limit used when laneCount is above 2; exactly two lanes use kTwoLaneInnerCapacity
// instead.
constexpr float kInnerLaneCapacity = 2300.0f;
constexpr float kTwoLaneInnerCapacity = 2000.0f;

// Each boundary has a series name, a caption, a colour and three points. setUp adds them through
// addBoundarySeries, and every draw refills them through fillBoundaries.
const Boundary kBoundaries[] = {
    {"Series8", "Level A", kBlack, {{900, 90}, {1260, 90}, {1540, 110}}},
    {"Series9", "Level B", kMaroon, {{1000, 85}, {1530, 85}, {1990, 110}}},
    {"Series10", "Level C", kDesktop, {{1300, 80}, {1840, 80}, {2300, 100}}},
    {"Series11", "Level D", kOlive, {{1500, 70}, {2030, 70}, {2500, 87}}},
    {"Series12", "Level E", kTeal, {{1500, 60}, {2100, 60}, {2400, 69}}},
};

// Called by draw only on a chart without "Series2", so the series and labels are added once per
// chart.
void setUp(platform::LineChart& chart) {
    const OffRampChartTexts& texts = forEdition<OffRampChartTexts>();
    setUpFrame(chart);
    chart.addSeries("Series13", texts.laneOneFlow, kRed, true);
    chart.addSeries("Series14", texts.innerLaneFlow, kLime, true);
    chart.addSeries("Series2", texts.innerLane, kBlue, true);
    chart.addSeries("Series3", texts.innerLaneBeyondCapacity, kBlue, false);
    chart.addSeries("Series5", texts.laneOne, kPurple, true);
    // Series7 and Series6 share the laneBeyondCapacity caption and differ only in colour.
    chart.addSeries("Series7", texts.laneBeyondCapacity, kDarkGreen, false);
    chart.addSeries("Series4", texts.laneTwo, kPink, true);
    chart.addSeries("Series6", texts.laneBeyondCapacity, kNavy, false);
    addBoundarySeries(chart, kBoundaries);
    // Low flows at low speeds stay empty on every curve; both texts stack there when both show.
    chart.addLabel("lab_overflow1", texts.laneOneOverCapacity, kRed,
                   Qt::AlignBottom | Qt::AlignLeft);
    chart.addLabel("lab_overflow2", texts.innerLaneOverCapacity, kRed,
                   Qt::AlignBottom | Qt::AlignLeft);
}

} // namespace

void draw(platform::LineChart& chart, const FlowSpeedCurve& innerLane,
          const LaneFlowSpeedCurves& outerLanes, int laneCount, float q1, float qN) {
    using Lanes = LaneFlowSpeedCurves;
    // Every find below is dereferenced directly, so draw relies on setUp having added all these
    // names to this chart.
    if (!chart.findSeries("Series2"))
        setUp(chart);
    // The inner-lane curve is split at kCapacityPoint. That index ends the blue part and starts
    // the yellow part beyond capacity.
    fillCurve(*chart.findSeries("Series2"), innerLane, 0, FlowSpeedCurve::kCapacityPoint, kBlue);
    fillCurve(*chart.findSeries("Series3"), innerLane, FlowSpeedCurve::kCapacityPoint,
              FlowSpeedCurve::kSize - 1, kYellow);
    // outerLanes holds both outer lanes in one array. Lane 1 runs from 0 to kLaneOneLast, split at
    // kLaneOneCapacityPoint; lane 2 runs from kLaneTwoFirst to kSize - 1, split at
    // kLaneTwoCapacityPoint.
    fillCurve(*chart.findSeries("Series5"), outerLanes, 0, Lanes::kLaneOneCapacityPoint, kPurple);
    fillCurve(*chart.findSeries("Series7"), outerLanes, Lanes::kLaneOneCapacityPoint,
              Lanes::kLaneOneLast, kGreen);
    fillCurve(*chart.findSeries("Series4"), outerLanes, Lanes::kLaneTwoFirst,
              Lanes::kLaneTwoCapacityPoint, kFuchsia);
    fillCurve(*chart.findSeries("Series6"), outerLanes, Lanes::kLaneTwoCapacityPoint,
              Lanes::kSize - 1, kActiveCaption);
    fillBoundaries(chart, kBoundaries);

    // Lane 1 is marked against kLaneOneLimit whatever laneCount is.
    markFlow(*chart.findSeries("Series13"), *chart.findLabel("lab_overflow1"), q1, kLaneOneLimit,
             kRed);
    platform::LineSeries& innerMarker = *chart.findSeries("Series14");
    platform::ChartLabel& innerText = *chart.findLabel("lab_overflow2");
    // For example, laneCount 4 compares qN with 2300 and laneCount 2 with 2000. At 1 or below, the
    // inner marker and its text are cleared.
    if (laneCount > 2)
        markFlow(innerMarker, innerText, qN, kInnerLaneCapacity, kLime);
    else if (laneCount == 2)
        markFlow(innerMarker, innerText, qN, kTwoLaneInnerCapacity, kLime);
    else
        clearMark(innerMarker, innerText);
}

} // namespace OffRampChart
