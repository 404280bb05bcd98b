/*
 * Supplies the English table of numeric values for the off-ramp form, built once in a
 * function-local static and returned by reference for the program's lifetime.
 */
#include "forms/OffRampHelpTopics.h"

const OffRampHelpTopics& OffRampHelpTopics::english() {
    static const OffRampHelpTopics topics{
        .edt_lannum = 50018,
        .flows = 50018,
        .peakHourFactor = 50047,
        .heavyShare = 50052,
        .edt_ravalue = 50037,
        .edt_vfpcu = 50053,
        .edt_vffw = 50053,
        .lengths = 50053,
        .manualFlows = 0,
        .lists = 0,
        .chk_revise = 0,
    };
    return topics;
}
