#pragma once
// The off-ramp window's computation: from the texts of its input controls to the texts of its
// result labels, free of widgets.
#include "app/core/SpeedTable.h"
#include "offramp/core/OffRampCase.h"

#include <QString>
#include <optional>

// Texts of the input controls (edt_lannum, edt_vfpcu, medt_vfflow, edt_vfPHF, edt_vfhea,
// medt_vaflow, edt_vaPHF, edt_vahea, edt_vffw, edt_ravalue, edt_Lv, edt_Ld, cbo_limit, cbo_lev,
// cbo_lev2).
struct DivergeInputs {
    QString lannum, vfpcu, vfflow, vfPHF, vfhea, vaflow, vaPHF, vahea, vffw, ravalue, Lv, Ld, limit,
        lev, lev2;
};

// The window's three speed tables.
struct DivergeSpeedTables {
    SpeedTable avs1; // innermost lane, more than two lanes
    SpeedTable avs2; // lane 1
    SpeedTable avs3; // innermost lane, two lanes
};

// What the calculation does to chk_revise and the manual lane flows.
enum class ReviseControls {
    Enabled,         // check state and manual flows kept
    Disabled,        // check state and manual flows kept
    DisabledAndReset // unchecked, manual flows "0" with their up-downs at 0
};

// Captions for the result labels (label_vfp15 ... lab_suggest); an empty optional is a label the
// call did not reach, which keeps its caption.
struct DivergeResults {
    std::optional<QString> vfp15, vap15, Q_1, Q_N, Q1h, f1h, qe1, q1, QNh, fNh, qN, qe2,
        autorevise_q1, autorevise_qN, avsshow1, denshow1, K1, vc1, levshow1, avsshow2, denshow2, K2,
        vc2, levshow2, suggest;
    std::optional<ReviseControls> revise;
    // Set when the chart is to be redrawn; -1 for a lane flow that is not available.
    std::optional<std::pair<float, float>> chartFlows;
};

// Q1, the lane-1 flow at the check point for a deceleration-lane flow, before it is rounded up.
float laneOneFlow(float decelerationFlow);

// A lane's density, pcpkpl, from its equivalent flow and its speed (-1 when unavailable), as the
// window computes and shows it: "%3.1f", or "-".
QString laneDensityShown(float q, float S);

// Fills results in the order the window writes its labels. A text that is not a number raises
// platform::ConversionError at its read; what was filled before stays filled.
void calculateDiverge(const DivergeInputs& inputs, const DivergeSpeedTables& tables,
                      DivergeResults& results);

DivergeInputs divergeInputsOf(const OffRampCase& c);

// Each label the calculation reached takes its new text; the others keep theirs. The densities are
// no OffRampResults: the window takes them from `computed` itself.
void takeDivergeResults(const DivergeResults& computed, OffRampResults& shown);
