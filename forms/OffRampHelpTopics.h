#pragma once
// The help topic that F1 opens in each input of the off-ramp window beside the site description;
// 0: none.

struct OffRampHelpTopics {
    int edt_lannum;
    int flows; // medt_vfflow, medt_vaflow
    int peakHourFactor;
    int heavyShare;
    int edt_ravalue;
    int edt_vfpcu;
    int edt_vffw;
    int lengths; // edt_Lv, edt_Ld
    int manualFlows;
    int lists; // the three combo boxes
    int chk_revise;

    static const OffRampHelpTopics& chinese();
    static const OffRampHelpTopics& english();
};
