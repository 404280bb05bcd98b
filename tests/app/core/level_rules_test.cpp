/*
 * Tests the level rules on their own: capacity by lane count and lane kind, the letter from the
 * volume-to-capacity ratio, and the digit from the gap between speed limit and speed.
 */
#include "app/core/LevelRules.h"

#include <gtest/gtest.h>

// Kind 2 gives 2000 with two lanes but 2300 with three; kind 1 gives 1650 for both lane counts
// shown; kind 0 and the unlisted kind 7 give 2300.
TEST(LevelRules, CapacityByLanesAndLaneKind) {
    struct Case {
        int lanes, kind, capacity;
    } cases[] = {{2, 2, 2000}, {3, 2, 2300}, {6, 1, 1650}, {2, 1, 1650},
                 {2, 0, 2300}, {6, 0, 2300}, {2, 7, 2300}};
    for (const auto& c : cases)
        EXPECT_EQ(CapacityOf(c.lanes, c.kind), c.capacity) << c.lanes << "," << c.kind;
}

// The band edges at 2300: 805 is 0.35 and still A, 1379 is B, 1954 C, 2185 D and 2300 E; any ratio
// above 1 is F.
TEST(LevelRules, LetterByVolumeToCapacity) {
    struct Case {
        int capacity;
        float flow;
        const char* letter;
    } cases[] = {
        {2300, 0, "A"},    {2300, 805, "A"},    {2300, 806, "B"},  {2300, 1379, "B"},
        {2300, 1381, "C"}, {2300, 1954, "C"},   {2300, 1956, "D"}, {2300, 2185, "D"},
        {2300, 2186, "E"}, {2300, 2300, "E"},   {2300, 2301, "F"}, {2000, 700, "A"},
        {2000, 1900, "D"}, {2000, 2000, "E"},   {2000, 2001, "F"}, {1650, 1650, "E"},
        {1650, 1651, "F"}, {1650, 577.5f, "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelByVc(c.capacity, c.flow), c.letter) << c.capacity << " " << c.flow;
}

// A ratio of exactly 0.6 or 0.85 belongs to the band it closes (B and C), although the nearest
// single-precision ratio lies above the limit.
TEST(LevelRules, RatiosExactlyOnAnUpperEdgeStayInTheirBand) {
    struct Case {
        int capacity;
        float flow;
        const char* letter;
    } cases[] = {{2300, 1380, "B"},
                 {2300, 1955, "C"},
                 {2000, 1200, "B"},
                 {2000, 1700, "C"},
                 {1650, 990, "B"}};
    // 1380 of 2300, 1200 of 2000 and 990 of 1650 are each exactly 0.6; 1955 of 2300 and 1700 of
    // 2000 each exactly 0.85.
    for (const auto& c : cases) {
        EXPECT_EQ(LevelByVc(c.capacity, c.flow), c.letter) << c.capacity << " " << c.flow;
    }
}

// The gap below the limit decides: 5 gives 1, 10 gives 2, 15 gives 3, 25 gives 4, 35 gives 5 and
// 35.1 gives 6. A speed above the limit gives 1, and a negative speed gives 6.
TEST(LevelRules, DigitBySpeedGap) {
    struct Case {
        float limit, speed;
        const char* digit;
    } cases[] = {{100, -1, "6"}, {100, 120, "1"},   {100, 95, "1"}, {100, 94.5f, "2"},
                 {100, 90, "2"}, {100, 89.5f, "3"}, {100, 85, "3"}, {100, 75, "4"},
                 {100, 65, "5"}, {100, 64.9f, "6"}, {80, 45, "5"},  {80, 44, "6"},
                 {110, 0, "6"}};
    for (const auto& c : cases)
        EXPECT_EQ(LevelBySpeedGap(c.limit, c.speed), c.digit) << c.limit << " " << c.speed;
}
