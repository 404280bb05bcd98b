#pragma once
// The help topic that F1 opens in each site-description input, the same in both analysis windows.

struct SiteHelpTopics {
    int edt_anaman, edt_compan, edt_jurisdict, edt_anatime, edt_FD, edt_junction, edt_anayear,
        edt_prodescript;
    int DateTimePicker;

    static const SiteHelpTopics& chinese();
    static const SiteHelpTopics& english();
};
