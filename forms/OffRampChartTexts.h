#pragma once
// The off-ramp flow-speed chart's series names and over-capacity texts.
#include <QString>

struct OffRampChartTexts {
    QString laneOneFlow;
    QString innerLaneFlow;
    QString innerLane;
    QString innerLaneBeyondCapacity;
    QString laneOne;
    QString laneTwo;
    QString laneBeyondCapacity;
    QString laneOneOverCapacity;
    QString innerLaneOverCapacity;

    static const OffRampChartTexts& chinese();
    static const OffRampChartTexts& english();
};
