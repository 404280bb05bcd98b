#pragma once
// A window's speed table: read from its data file, a file that cannot be opened shown in a box.
#include "app/core/SpeedTable.h"

// The missing-file message of the two windows differs in one letter in the English edition.
enum class SpeedTableOwner { OnRamp, OffRamp };

// A file that cannot be opened (an empty path too) is reported in a message box; it, and a short
// or malformed file, gives a table without rows.
SpeedTable LoadSpeedTable(const QString& path, SpeedTableOwner owner = SpeedTableOwner::OnRamp);
