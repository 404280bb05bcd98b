#pragma once
// The sketch window's texts.
#include <QString>

struct GraFormTexts {
    QString caption;
    QString title; // until the first analysis window puts in its own

    static const GraFormTexts& chinese();
    static const GraFormTexts& english();
};
