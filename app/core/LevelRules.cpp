#include "app/core/LevelRules.h"

int CapacityOf(int lanes, int laneKind) {
    if (laneKind == OffRampLane1)
        return 1650;
    if (laneKind == OffRampInnerLane && lanes <= 2)
        return 2000;
    return 2300;
}

QString LevelByVc(int capacity, float flow) {
    // Compared as flow x 100 against capacity x percent: both products are exact in double, so a
    // ratio of exactly 0.6 or 0.85 falls in the band whose upper edge it is, as the level table
    // shows, instead of wherever the single-precision quotient happens to round.
    const double scaledFlow = static_cast<double>(flow) * 100.0;
    const double cap = capacity;
    if (scaledFlow > cap * 100)
        return "F";
    if (scaledFlow > cap * 95)
        return "E";
    if (scaledFlow > cap * 85)
        return "D";
    if (scaledFlow > cap * 60)
        return "C";
    if (scaledFlow > cap * 35)
        return "B";
    return "A";
}

QString LevelBySpeedGap(float speedLimit, float speed) {
    if (speed == -1.0f)
        return "6";
    const float gap = speedLimit - speed;
    if (gap <= 5)
        return "1";
    if (gap <= 10)
        return "2";
    if (gap <= 15)
        return "3";
    if (gap <= 25)
        return "4";
    if (gap <= 35)
        return "5";
    return "6";
}
