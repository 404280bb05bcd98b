#pragma once
// The checks that tie the off-ramp window's flows, peak hour factors and heavy-vehicle shares
// together, on the texts its controls hold. A text that is not a number raises
// platform::ConversionError.
#include <QString>

// Which of the two flows that the computation derives from the demand would fall below 0: the
// heavy-vehicle flow staying on the main line (H) and the flow left for the inner lane (R).
enum class FlowBalance { Accepted, HeavyBelowZero, InnerBelowZero, BothBelowZero };

// A heavy-vehicle share in percent as the fraction the checks and the computation use.
float shareFraction(const QString& percent);

// H = Qf pf - Qd pd and R = Qf - Qd - Q1, with Q1 not rounded up; 0 itself passes.
FlowBalance checkFlowBalance(const QString& mainFlow, const QString& decelerationFlow, float pf,
                             float pd);

// The main-line flow below the deceleration lane's, compared as integers.
bool mainFlowBelowDeceleration(const QString& mainFlow, const QString& decelerationFlow);
// The deceleration lane's flow above the main line's, compared as floating values.
bool decelerationFlowAboveMain(const QString& decelerationFlow, const QString& mainFlow);
// The deceleration lane's hourly flow above the main line's peak 15-minute rate at this factor.
bool mainFactorTooLow(const QString& mainFlow, const QString& mainFactor,
                      const QString& decelerationFlow);
// The deceleration lane's peak 15-minute rate at this factor above the main line's rate as shown.
bool decelerationFactorTooLow(const QString& decelerationFlow, const QString& decelerationFactor,
                              const QString& mainRateShown);
