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
        .edt_anaman = 10002,
        .edt_compan = 10002,
        .edt_jurisdict = 10002,
        .edt_anatime = 10002,
        .edt_FD = 10002,
        .edt_junction = 10002,
        .edt_anayear = 10002,
        .edt_prodescript = 10002,
        .DateTimePicker = 10002,
        .lists = 10002,
    };
    return topics;
}
