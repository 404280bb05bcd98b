/*
 * Returns the Chinese series names and over-capacity labels for the off-ramp chart, built once.
 * The lane-one, lane-two and inner-lane entries are separate strings, so each chart series can be
 * relabelled on its own.
 */
#include "forms/OffRampChartTexts.h"

const OffRampChartTexts& OffRampChartTexts::chinese() {
    static const OffRampChartTexts texts{
        .laneOneFlow = "第一車道流率",
        .innerLaneFlow = "內側車道流率",
        .innerLane = "內車道",
        .innerLaneBeyondCapacity = "2超過內車道容量",
        .laneOne = "第一車道",
        .laneTwo = "第二車道",
        .laneBeyondCapacity = "超過車道容量",
        .laneOneOverCapacity = "第一車道超過容量",
        .innerLaneOverCapacity = "最內側車道超過容量",
    };
    return texts;
}
