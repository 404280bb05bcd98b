#pragma once
// Messages and hints of the off-ramp window's inputs, a member per edit, and the messages of the
// checks that tie its flows, peak hour factors and heavy-vehicle shares together.
#include "forms/FieldTexts.h"

#include <QString>

// What the flow-balance check says when it refuses, by the balance that fell below 0.
struct BalanceTexts {
    QString both;  // the heavy-vehicle flow and the inner lane's flow
    QString heavy; // the heavy-vehicle flow alone
    QString inner; // the inner lane's flow alone
    // Shown in the verdict line after the box for the inner lane's flow alone; empty: nothing.
    QString innerVerdict;
};

struct OffRampFieldTexts {
    FieldTexts edt_lannum, medt_vfflow, medt_vaflow, edt_vfPHF, edt_vaPHF, edt_vfhea, edt_vahea,
        edt_vfpcu, edt_vffw, edt_ravalue, edt_Lv, edt_Ld, edt_reviseq1, edt_reviseqN;
    QString comboHint;

    // The order of the two flows.
    QString mainFlowBelowDeceleration;
    QString decelerationFlowAboveMain;
    // The peak 15-minute rates that a peak hour factor would give.
    QString mainFactorCheck;
    QString decelerationFactorCheck;
    // The caption of the main-line factor's up-down refusal; empty: the usual warning caption.
    QString mainFactorUpDownCaption;

    // The flow balance as each input that checks it words it. A share's keyboard check has one
    // set after its recommended-range question and one for a value inside that range.
    BalanceTexts mainFlowBalance, decelerationFlowBalance;
    BalanceTexts mainShareAskedBalance, mainShareBalance;
    BalanceTexts decelerationShareAskedBalance, decelerationShareBalance;
    BalanceTexts mainShareUpDownBalance, decelerationShareUpDownBalance;

    static const OffRampFieldTexts& chinese();
    static const OffRampFieldTexts& english();
};
