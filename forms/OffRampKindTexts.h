#pragma once
// The off-ramp kind's own texts.
#include "forms/KindTexts.h"

struct OffRampKindTexts {
    static const KindTexts& chinese();
    static const KindTexts& english();
};
