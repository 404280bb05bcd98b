#pragma once
// The on-ramp kind's own texts.
#include "forms/KindTexts.h"

struct OnRampKindTexts {
    static const KindTexts& chinese();
    static const KindTexts& english();
};
