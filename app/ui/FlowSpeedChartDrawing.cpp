/*
 * Sets the charts' frame texts, adds a series per boundary and refills each from its three points,
 * and draws or withdraws a flow marker.
 */
#include "app/ui/FlowSpeedChartDrawing.h"

#include "app/core/Edition.h"
#include "forms/FlowSpeedChartTexts.h"

namespace FlowSpeedChartDrawing {

namespace {

// The marker line's top on the speed axis; markFlow draws from speed 0 up to it.
constexpr double kMarkerTop = 110;

} // namespace

void setUpFrame(platform::LineChart& chart) {
    const FlowSpeedChartTexts& texts = forEdition<FlowSpeedChartTexts>();
    chart.setFootText(texts.footText);
    chart.setAxisTitles(texts.flowAxis, texts.speedAxis);
}

void addBoundarySeries(platform::LineChart& chart, std::span<const Boundary> boundaries) {
    for (const auto& b : boundaries)
        chart.addSeries(b.name, b.title, b.colour, false);
}

void fillBoundaries(platform::LineChart& chart, std::span<const Boundary> boundaries) {
    for (const auto& b : boundaries) {
        // The series must already exist from addBoundarySeries under the same name, since the
        // found series is used unchecked.
        platform::LineSeries& series = *chart.findSeries(b.name);
        series.clear();
        for (const auto& p : b.points)
            series.addXY(p[0], p[1], QString(), b.colour);
    }
}

void clearMark(platform::LineSeries& marker, platform::ChartLabel& overCapacity) {
    marker.clear();
    overCapacity.setVisible(false);
}

void markFlow(platform::LineSeries& marker, platform::ChartLabel& overCapacity, float flow,
              float capacity, const QColor& colour) {
    clearMark(marker, overCapacity);
    // A line at -1 would only stretch the flow axis past zero.
    if (flow < 0)
        return;
    // Reaching capacity counts as over: a flow of 2400 with capacity 2400 shows only the text.
    if (flow >= capacity) {
        overCapacity.setVisible(true);
        return;
    }
    marker.addXY(flow, 0, QString(), colour);
    marker.addXY(flow, kMarkerTop, QString(), colour);
}

} // namespace FlowSpeedChartDrawing
