#pragma once
// The flow-speed chart's titles and series names.
#include <QString>

struct FlowSpeedChartTexts {
    QString footText;
    QString flowAxis;
    QString speedAxis;
    QString innerLane;
    QString overCapacity;
    QString flowRate;

    static const FlowSpeedChartTexts& chinese();
    static const FlowSpeedChartTexts& english();
};
