#pragma once
// The analysis-type dialog's texts.
#include <QString>

struct ChoFormTexts {
    QString caption;
    QString groupCaption; // empty: the group has no caption
    QString items[2];     // on-ramp, off-ramp: the analysis kinds 0 and 1
    QString ok;
    QString cancel;

    static const ChoFormTexts& chinese();
    static const ChoFormTexts& english();
};
