#pragma once
// Messages and hints of the on-ramp window's numeric edits, a member per edit.
#include "forms/FieldTexts.h"

#include <QString>

struct OnRampFieldTexts {
    FieldTexts medt_fflow, medt_vrflow, edt_vfPHF, edt_vrPHF, medt_vfp15, medt_vrp15, edt_vfhea,
        edt_vrhea, edt_lannum, edt_vfpcu, edt_vffw, edt_vffp, edt_small_percent, edt_heavy_percent,
        edt_rate;
    QString comboHint;
    // The cross-checks between main line and ramp, in the editions that make them.
    QString mainFlowBelowRamp;
    QString rampFlowAboveMain;
    QString mainRateBelowRamp;
    QString mainFactorCheck;
    QString mainFactorUpDownCheck;
    QString rampFactorCheck;
    QString lanesUpDownHint;

    static const OnRampFieldTexts& chinese();
    static const OnRampFieldTexts& english();
};
