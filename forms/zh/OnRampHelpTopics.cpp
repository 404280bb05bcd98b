/*
 * Gives the on-ramp inputs' help-topic numbers in the Chinese edition, built once on first call;
 * six of nine share 10002.
 */
#include "forms/OnRampHelpTopics.h"

const OnRampHelpTopics& OnRampHelpTopics::chinese() {
    static const OnRampHelpTopics topics{
        .hourlyFlow = 10002,
        .peakRate = 10070,
        .peakHourFactor = 10071,
        .heavyShare = 10002,
        .lanes = 10002,
        .pce = 10066,
        .adjustmentFactor = 10002,
        .innerShare = 10002,
        .lists = 10002,
    };
    return topics;
}
