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
        .edt_anaman = 50008,
        .edt_compan = 50009,
        .edt_jurisdict = 50010,
        .edt_anatime = 50011,
        .edt_FD = 50012,
        .edt_junction = 50013,
        .edt_anayear = 50015,
        .edt_prodescript = 50016,
        .DateTimePicker = 50014,
        .lists = 0,
    };
    return topics;
}
