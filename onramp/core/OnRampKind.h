#pragma once
// The on-ramp kind as the shared code knows it.
#include "app/core/AnalysisKind.h"

constexpr int kOnRampKind = 0;

const AnalysisKind& onRampKind();
