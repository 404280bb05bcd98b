/*
 * Supplies the English numeric values for the site-description fields, keyed by control name, with
 * a distinct value for each field, built once and returned by reference.
 */
#include "forms/SiteHelpTopics.h"

const SiteHelpTopics& SiteHelpTopics::english() {
    static const SiteHelpTopics topics{
        .edt_anaman = 50008,
        .edt_compan = 50009,
        .edt_jurisdict = 50010,
        .edt_anatime = 50011,
        .edt_FD = 50012,
        .edt_junction = 50013,
        .edt_anayear = 50015,
        .edt_prodescript = 50016,
        .DateTimePicker = 50014,
    };
    return topics;
}
