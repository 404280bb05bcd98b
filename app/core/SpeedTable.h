#pragma once
// The speed table: the average speed of a lane at an equivalent flow, read from a data file.
#include <QString>
#include <optional>
#include <vector>

struct SpeedRow {
    float flow;  // pcphpl
    float speed; // km/h
};

// Rows in file order. Row 0's flow, truncated, is the number m of rows the lookup uses (rows 1..m,
// ascending in flow); its speed means nothing.
struct SpeedTable {
    std::vector<SpeedRow> rows;
};

// Reads the table at the path: nothing when the file cannot be opened (an empty path too), a table
// without rows when the file is short or malformed.
std::optional<SpeedTable> readSpeedTable(const QString& path);

// The speed at the flow: the first row's speed at or below the first flow, the interpolation
// between rows, -1 above the last flow and for every flow of a table that is not usable.
float InterpolateSpeed(const SpeedTable& table, float flow);
