/*
 * Defines the English flow-speed chart's footer, axis titles and series names, built once on the
 * first call.
 */
#include "forms/FlowSpeedChartTexts.h"

const FlowSpeedChartTexts& FlowSpeedChartTexts::english() {
    static const FlowSpeedChartTexts texts{
        .footText = "Flow,Speed and LOS Diagram",
        .flowAxis = "Flow Rate(pcphpl)",
        .speedAxis = "Avg. Speed(kph)",
        .innerLane = "Inner Lane",
        .overCapacity = "Over-Capacity",
        .flowRate = "Flow Rate",
    };
    return texts;
}
