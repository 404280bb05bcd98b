/*
 * Every site-description field in the Chinese edition points to the same help topic, 10002, in one
 * static table.
 */
#include "forms/SiteHelpTopics.h"

const SiteHelpTopics& SiteHelpTopics::chinese() {
    static const SiteHelpTopics topics{
        .edt_anaman = 10002,
        .edt_compan = 10002,
        .edt_jurisdict = 10002,
        .edt_anatime = 10002,
        .edt_FD = 10002,
        .edt_junction = 10002,
        .edt_anayear = 10002,
        .edt_prodescript = 10002,
        .DateTimePicker = 10002,
    };
    return topics;
}
