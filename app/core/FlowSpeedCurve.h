#pragma once
// The speed-flow curves of the flow-speed charts, read from their data files.
#include <QString>
#include <array>

// The inner-lane speed-flow curve: points 0 to 23 up to capacity, 23 to 31 beyond it.
struct FlowSpeedCurve {
    static constexpr int kSize = 32;
    static constexpr int kCapacityPoint = 23;
    std::array<int, kSize> x{}; // flow, pcphpl
    std::array<int, kSize> y{}; // speed, kph
};

// The lane-1 curve (points 0 to 17 up to capacity, 17 to 24 beyond it) and the lane-2 curve
// (points 25 to 45 up to capacity, 45 to 54 beyond it) of the off-ramp chart.
struct LaneFlowSpeedCurves {
    static constexpr int kSize = 55;
    static constexpr int kLaneOneCapacityPoint = 17;
    static constexpr int kLaneOneLast = 24;
    static constexpr int kLaneTwoFirst = 25;
    static constexpr int kLaneTwoCapacityPoint = 45;
    std::array<int, kSize> x{};   // flow, pcphpl
    std::array<float, kSize> y{}; // speed, kph
};

// Both read numbers into x[0], y[0], x[1], y[1], ... until every point is read or a number is
// missing or malformed (a flow must be a whole number). Whatever was not read stays zero: a missing
// file (or an empty path) or a short one leaves the curve partly or wholly at zero, and nothing is
// reported.
FlowSpeedCurve readFlowSpeedCurve(const QString& path);
LaneFlowSpeedCurves readLaneFlowSpeedCurves(const QString& path);
