#pragma once
// The comparison window's texts. Only the Chinese edition has the window.
#include <QString>

struct CompareFormTexts {
    QString caption;
    QString selectFileGroup;
    QString caseLabels[3];
    QString browse;
    QString parameterGroup;
    QString resultGroup;
    QString selectAll;
    QString selectNone;
    QString compare;
    QString print;
    // The check boxes of each parameter page, row by row, left to right.
    QString onRampBoxes[21];
    QString offRampBoxes[18];
    QString differentKinds;
    QString noCase;

    static const CompareFormTexts& chinese();
};
