#pragma once
// The speed-flow diagram of the off-ramp window: the inner-lane, lane-1 and lane-2 curves, the
// level-of-service boundaries A to E, and markers at the equivalent flows of lane 1 (red) and of
// the innermost lane (lime), each replaced by a red text at capacity.
#include "app/core/FlowSpeedCurve.h"

namespace platform {
class LineChart;
}

namespace OffRampChart {

// Fills the chart; the first call also gives it its texts, its series "Series2" to "Series14" and
// its labels "lab_overflow1" and "lab_overflow2". q1 and qN are the equivalent flows of lane 1 and
// the innermost lane, -1 when unavailable (no marker, no text); laneCount is the number of main
// lanes, which sets the innermost lane's capacity (none below two lanes: no marker). Every call
// empties and refills each series.
void draw(platform::LineChart& chart, const FlowSpeedCurve& innerLane,
          const LaneFlowSpeedCurves& outerLanes, int laneCount, float q1, float qN);

} // namespace OffRampChart
