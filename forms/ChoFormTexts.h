#pragma once
// The analysis-type dialog's texts; each kind's item is its own (KindTexts).
#include <QString>

struct ChoFormTexts {
    QString caption;
    QString groupCaption; // empty: the group has no caption
    QString ok;
    QString cancel;

    static const ChoFormTexts& chinese();
    static const ChoFormTexts& english();
};
