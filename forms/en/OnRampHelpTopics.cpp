/*
 * Supplies the English table of numeric values for the on-ramp form, built once and returned by
 * reference.
 */
#include "forms/OnRampHelpTopics.h"

const OnRampHelpTopics& OnRampHelpTopics::english() {
    static const OnRampHelpTopics topics{
        .hourlyFlow = 50018,
        .peakRate = 0,
        .peakHourFactor = 50047,
        .heavyShare = 50052,
        .lanes = 50018,
        .pce = 50053,
        .adjustmentFactor = 50053,
        .innerShare = 50052,
        .lists = 0,
    };
    return topics;
}
