#pragma once
// The speed-flow diagram of the on-ramp window: the inner-lane curve, the level-of-service
// boundaries A to E, and a red marker at the case's flow or, at capacity, a red text instead.
#include <QString>
#include <array>

namespace platform {
class LineChart;
}

// The inner-lane speed-flow curve: points 0 to 23 up to capacity, 23 to 31 beyond it.
struct FlowSpeedCurve {
    static constexpr int size = 32;
    std::array<int, size> x{}; // flow, pcphpl
    std::array<int, size> y{}; // speed, kph
};

// Reads whole numbers into x[0], y[0], x[1], y[1], ... until 64 are read or one is missing or
// malformed. Whatever was not read stays zero: a missing file (or an empty path) or a short one
// leaves the curve partly or wholly at zero, and nothing is reported.
FlowSpeedCurve readFlowSpeedCurve(const QString& path);

namespace FlowSpeedChart {

// Fills the chart; the first call also gives it its texts, its series "Series2" to "Series9" and
// its label "lab_overflow". Every call empties and refills each series, so the chart holds 48
// fixed points and at most 2 marker points however often it is drawn.
void draw(platform::LineChart& chart, const FlowSpeedCurve& curve, float qe);

} // namespace FlowSpeedChart
