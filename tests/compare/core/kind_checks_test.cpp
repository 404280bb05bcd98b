/*
 * Table-driven checks of the two rules for mixing analysis kinds across the three cases.
 * `kindWarnings` counts the warnings one pick raises, and `comparisonRefusal` decides whether a
 * comparison may run. Picks and pages are 0-based, and kinds are 0 or 1. Each row's label is given
 * to SCOPED_TRACE, so a failure names its row.
 */
#include "compare/core/KindChecks.h"

#include <gtest/gtest.h>

// Only pairs that include the picked case are counted. Example from the third row: picked 0 with
// kinds {0,0,1} gives one warning, for pair 1-3, while the differing pair 2-3 adds nothing.
TEST(KindChecks, APickWarnsOncePerPairOfNamedCasesOfDifferentKinds) {
    const struct {
        const char* what;
        int picked;
        NamedCases named;
        CaseKinds kinds;
        int warnings;
    } cases[] = {
        {"off-ramp case 2 beside named on-ramp case 1, case 3 unnamed",
         1,
         {true, true, false},
         {0, 1, 1},
         1},
        {"on-ramp case 1 beside two named off-ramp cases", 0, {true, true, true}, {0, 1, 1}, 2},
        {"pair 2-3 is not case 1's", 0, {true, true, true}, {0, 0, 1}, 1},
        {"an unnamed case of another kind", 2, {true, false, true}, {1, 0, 1}, 0},
        {"a name without a file counts with kind 0", 2, {true, true, true}, {1, 0, 1}, 1},
        {"alone", 0, {true, false, false}, {0, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kindWarnings(c.picked, c.named, c.kinds), c.warnings);
    }
}

// The counted cases must share a kind with each other and with the page. Page 1 with kinds {0,0,0}
// is refused. Cases not counted are ignored, whatever their kind.
TEST(KindChecks, AComparisonIsRefusedForMixedKindsThenForNoCase) {
    using enum ComparisonRefusal;
    const struct {
        const char* what;
        NamedCases counted;
        CaseKinds kinds;
        int page;
        ComparisonRefusal refusal;
    } cases[] = {
        {"cases 1 and 2 differ, case 3 empty", {true, true, false}, {0, 1, 0}, 0, DifferentKinds},
        {"cases 1 and 3 differ, case 2 empty", {true, false, true}, {0, 0, 1}, 0, DifferentKinds},
        {"cases 2 and 3 differ", {false, true, true}, {0, 0, 1}, 1, DifferentKinds},
        {"no case, kinds mixed", {false, false, false}, {0, 1, 1}, 0, NoCase},
        {"on-ramp cases on the off-ramp page", {true, true, true}, {0, 0, 0}, 1, DifferentKinds},
        {"an off-ramp case alone on the on-ramp page",
         {false, true, false},
         {0, 1, 0},
         0,
         DifferentKinds},
        {"uncounted cases of the other kind", {true, false, false}, {1, 0, 0}, 1, None},
        {"three on-ramp cases", {true, true, true}, {0, 0, 0}, 0, None},
        {"cases 1 and 3 off-ramp", {true, false, true}, {1, 0, 1}, 1, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(comparisonRefusal(c.counted, c.kinds, c.page), c.refusal);
    }
}
