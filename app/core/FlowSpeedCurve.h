#pragma once
// The inner-lane speed-flow curve, read from its data file.
#include <QString>
#include <array>

// The inner-lane speed-flow curve: points 0 to 23 up to capacity, 23 to 31 beyond it.
struct FlowSpeedCurve {
    static constexpr int kSize = 32;
    std::array<int, kSize> x{}; // flow, pcphpl
    std::array<int, kSize> y{}; // speed, kph
};

// Reads whole numbers into x[0], y[0], x[1], y[1], ... until 64 are read or one is missing or
// malformed. Whatever was not read stays zero: a missing file (or an empty path) or a short one
// leaves the curve partly or wholly at zero, and nothing is reported.
FlowSpeedCurve readFlowSpeedCurve(const QString& path);
