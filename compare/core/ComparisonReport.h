#pragma once
// The two comparison pages: the ticked parameters of the counted cases side by side, one column
// per case. Code page 950 bytes.
#include "compare/core/CaseValues.h"

#include <QByteArray>
#include <QSet>
#include <QString>

struct ComparisonPage {
    std::array<bool, kComparedCases> counted{};
    std::array<CaseColumn, kComparedCases> cases;
    QSet<QString> ticked; // the names of the ticked boxes
    QString logo_path;
    QString small_logo_path;
};

// The box names of each parameter page, row by row, left to right.
extern const char* const kOnRampBoxes[21];
extern const char* const kOffRampBoxes[18];

QByteArray onRampComparison(const ComparisonPage& page);
QByteArray offRampComparison(const ComparisonPage& page);
