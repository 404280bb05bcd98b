#pragma once
// What the two analysis windows' flow-speed charts share: their frame texts, curve pieces and
// level-of-service boundaries emptied and refilled on every draw, and flow markers that give way to
// an over-capacity text.
#include "platform/LineChart.h"

#include <QColor>
#include <span>

namespace FlowSpeedChartDrawing {

// The class library's standard colours that the charts use.
inline const QColor kBlack(0, 0, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kOlive(128, 128, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kPurple(128, 0, 128);
inline const QColor kTeal(0, 128, 128);
inline const QColor kRed(255, 0, 0);
inline const QColor kLime(0, 255, 0);
inline const QColor kYellow(255, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kFuchsia(255, 0, 255);

// A level-of-service boundary: three points, kept out of the legend.
struct Boundary {
    const char* name;
    const char* title;
    QColor colour;
    double points[3][2];
};

// The foot text and axis titles, the same in both charts.
void setUpFrame(platform::LineChart& chart);

void addBoundarySeries(platform::LineChart& chart, std::span<const Boundary> boundaries);
void fillBoundaries(platform::LineChart& chart, std::span<const Boundary> boundaries);

// Empties the series and adds the curve's points first to last (inclusive) in the colour.
template <class Curve>
void fillCurve(platform::LineSeries& series, const Curve& curve, int first, int last,
               const QColor& colour) {
    series.clear();
    for (int i = first; i <= last; ++i)
        series.addXY(curve.x[i], curve.y[i], QString(), colour);
}

// Empties the marker and hides its over-capacity text.
void clearMark(platform::LineSeries& marker, platform::ChartLabel& overCapacity);

// After clearing: from capacity on, the text; below it, a vertical line at the flow. An unavailable
// flow (carried as -1) gets neither.
void markFlow(platform::LineSeries& marker, platform::ChartLabel& overCapacity, float flow,
              float capacity, const QColor& colour);

} // namespace FlowSpeedChartDrawing
