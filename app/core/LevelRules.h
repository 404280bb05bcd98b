#pragma once
// The level-of-service rules shared by both analysis windows: lane capacity, the letter from the
// volume-to-capacity ratio and the digit from the speed limit minus the average speed.
#include <QString>

enum LaneKind { OnRampInnerLanes = 0, OffRampLane1 = 1, OffRampInnerLane = 2 };

int CapacityOf(int lanes, int laneKind);
// "A" to "F"; each band includes its upper edge ("0.35＜V/C≦0.60" is B).
QString LevelByVc(int capacity, float flow);
// "1" to "6"; a speed of -1 (flow beyond the speed table) gives "6".
QString LevelBySpeedGap(float speedLimit, float speed);
