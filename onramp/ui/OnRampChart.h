#pragma once
// The speed-flow diagram of the on-ramp window: the inner-lane curve, the level-of-service
// boundaries A to E, and a red marker at the case's flow or, at capacity, a red text instead.
#include "app/core/FlowSpeedCurve.h"

namespace platform {
class LineChart;
}

namespace OnRampChart {

// Fills the chart; the first call also gives it its texts, its series "Series2" to "Series9" and
// its label "lab_overflow". Every call empties and refills each series, so the chart holds 48
// fixed points and at most 2 marker points however often it is drawn.
void draw(platform::LineChart& chart, const FlowSpeedCurve& curve, float qe);

} // namespace OnRampChart
