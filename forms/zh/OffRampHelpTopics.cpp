/*
 * Gives the Chinese edition's help-topic numbers for the off-ramp inputs, built once on first
 * call; nine of eleven share 10002.
 */
#include "forms/OffRampHelpTopics.h"

const OffRampHelpTopics& OffRampHelpTopics::chinese() {
    static const OffRampHelpTopics topics{
        .edt_lannum = 10002,
        .flows = 10002,
        .peakHourFactor = 10071,
        .heavyShare = 10002,
        .edt_ravalue = 10002,
        .edt_vfpcu = 10066,
        .edt_vffw = 10002,
        .lengths = 10002,
        .manualFlows = 10002,
        .lists = 10002,
        .chk_revise = 10002,
    };
    return topics;
}
