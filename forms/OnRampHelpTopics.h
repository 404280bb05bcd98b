#pragma once
// The help topic that F1 opens in each input of the on-ramp window beside the site description;
// 0: none.

struct OnRampHelpTopics {
    int hourlyFlow;
    int peakRate;
    int peakHourFactor;
    int heavyShare;
    int lanes;
    int pce;
    int adjustmentFactor; // fw and fp
    int innerShare;       // the inner-lane and acceleration-lane percentages
    int lists;

    static const OnRampHelpTopics& chinese();
    static const OnRampHelpTopics& english();
};
