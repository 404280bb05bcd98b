/*
 * Returns the Chinese axis, legend and caption texts for the flow-speed chart, built once and
 * shared.
 */
#include "forms/FlowSpeedChartTexts.h"

const FlowSpeedChartTexts& FlowSpeedChartTexts::chinese() {
    static const FlowSpeedChartTexts texts{
        .footText = "路段速率-流率關係與服務水準劃分圖",
        .flowAxis = "流率(pcphpl)",
        .speedAxis = "平均速率(kph)",
        .innerLane = "內車道",
        .overCapacity = "超過容量",
        .flowRate = "流率",
    };
    return texts;
}
