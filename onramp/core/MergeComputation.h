#pragma once
// The on-ramp window's computation: from the texts of its input controls to the texts of its
// result labels, free of widgets.
#include "app/core/SpeedTable.h"
#include "onramp/core/OnRampCase.h"

#include <QString>
#include <optional>

// Texts of the input controls (edt_small_percent, edt_heavy_percent, medt_vfp15, edt_vfhea,
// medt_vrp15, edt_vrhea, edt_rate, edt_vfpcu, edt_vffp, edt_vffw, edt_lannum, cbo_limit, cbo_lev,
// cbo_lev2).
struct MergeInputs {
    QString smallPercent, heavyPercent, vfp15, vfhea, vrp15, vrhea, rate, vfpcu, vffp, vffw, lannum,
        limit, lev, lev2;
};

// Captions for the result labels (lab_Qfc1 ... lab_suggest); an empty optional is a label the
// call did not reach, which keeps its caption.
struct MergeResults {
    std::optional<QString> Qfc1, Qft, Qrc, Qrt, Qac, check, Pt, fhv, qe, vc, avsshow, bpershow,
        levshow, suggest;
    // Set when the chart is to be redrawn with its marker at this equivalent flow.
    std::optional<float> chartFlow;
};

// Fills results in the order the window writes its labels. A text that is not a number raises
// platform::ConversionError at its read; what was filled before stays filled.
void calculateMerge(const MergeInputs& inputs, const SpeedTable& table, MergeResults& results);

// The density of the inner lanes, pcpkpl, from the equivalent flow and the speed (-1 when the
// speed is unavailable), as the window computes and shows it: four significant digits, or "-".
QString mergeDensityShown(float qe, float S);

MergeInputs mergeInputsOf(const OnRampCase& c);

// Each label the calculation reached takes its new text; the others keep theirs.
void takeMergeResults(const MergeResults& computed, OnRampResults& shown);
