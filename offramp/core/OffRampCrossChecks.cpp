/*
 * Tests the off-ramp demand texts against one another before they reach the computation. It checks
 * whether the heavy-vehicle and inner-lane remainders stay at or above 0, and whether one flow or
 * peak rate exceeds another.
 */
#include "offramp/core/OffRampCrossChecks.h"

#include "app/core/PeakRates.h"
#include "offramp/core/DivergeComputation.h"
#include "platform/Numbers.h"

using platform::textToFloat;

float shareFraction(const QString& percent) {
    return static_cast<float>(static_cast<long double>(textToFloat(percent)) * 0.01);
}

FlowBalance checkFlowBalance(const QString& mainFlow, const QString& decelerationFlow, float pf,
                             float pd) {
    const long double Qf = textToFloat(mainFlow);
    const long double Qd = textToFloat(decelerationFlow);
    const long double H = Qf * pf - Qd * pd;
    // Q1 here is not rounded up, so a case that passes with R between 0 and 1 can still give no QN
    // in the computation.
    const long double R = Qf - Qd - laneOneFlow(static_cast<float>(Qd));
    if (H < 0)
        return R < 0 ? FlowBalance::BothBelowZero : FlowBalance::HeavyBelowZero;
    // Example: Qf 1500 and Qd 1000 give Q1 ≈ 658.5 and R ≈ -158.5, so the result is
    // InnerBelowZero.
    return R < 0 ? FlowBalance::InnerBelowZero : FlowBalance::Accepted;
}

bool mainFlowBelowDeceleration(const QString& mainFlow, const QString& decelerationFlow) {
    return platform::textToInt(mainFlow) < platform::textToInt(decelerationFlow);
}

bool decelerationFlowAboveMain(const QString& decelerationFlow, const QString& mainFlow) {
    return textToFloat(decelerationFlow) > textToFloat(mainFlow);
}

bool mainFactorTooLow(const QString& mainFlow, const QString& mainFactor,
                      const QString& decelerationFlow) {
    // An integer flow compared with the main line's peak rate before rounding.
    return platform::textToInt(decelerationFlow) > unroundedPeakRate(mainFlow, mainFactor);
}

bool decelerationFactorTooLow(const QString& decelerationFlow, const QString& decelerationFactor,
                              const QString& mainRateShown) {
    return textToFloat(mainRateShown) < unroundedPeakRate(decelerationFlow, decelerationFactor);
}
