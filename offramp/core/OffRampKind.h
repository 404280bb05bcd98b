#pragma once
// The off-ramp kind as the shared code knows it.
#include "app/core/AnalysisKind.h"

constexpr int kOffRampKind = 1;

const AnalysisKind& offRampKind();
