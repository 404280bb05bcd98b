#pragma once
// A window's speed table: read from its data file, a file that cannot be opened shown in a box.
#include "app/core/SpeedTable.h"

struct AnalysisKind;

// A file that cannot be opened (an empty path too) is reported in a message box, in the words of
// the kind whose window reads it; it, and a short or malformed file, gives a table without rows.
SpeedTable LoadSpeedTable(const QString& path, const AnalysisKind& owner);
