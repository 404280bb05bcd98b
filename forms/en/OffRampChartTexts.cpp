/*
 * Defines the English off-ramp chart series names and over-capacity texts, built once on the first
 * call. laneBeyondCapacity uses the same "Over-Capacity" wording as the flow-speed chart.
 */
#include "forms/OffRampChartTexts.h"

const OffRampChartTexts& OffRampChartTexts::english() {
    static const OffRampChartTexts texts{
        .laneOneFlow = "Flow(Lane 1)",
        .innerLaneFlow = "Flow(Inner Lane)",
        .innerLane = "Inner lane",
        .innerLaneBeyondCapacity = "2超過內車道容量",
        .laneOne = "Lane 1",
        .laneTwo = "Lane 2",
        .laneBeyondCapacity = "Over-Capacity",
        .laneOneOverCapacity = "Over-Capacity(Lane 1)",
        .innerLaneOverCapacity = "Over-Capacity(Inner Lane)",
    };
    return texts;
}
