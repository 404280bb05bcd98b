/*
 * Finds kind conflicts among the three cases by testing the three unordered pairs of cases. A pair
 * conflicts only when both cases are named and their kinds differ.
 */
#include "compare/core/KindChecks.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::pair<int, int> kPairs[] = {{0, 1}, {0, 2}, {1, 2}};

bool differ(const std::pair<int, int>& pair, const NamedCases& named, const CaseKinds& kinds) {
    return named[pair.first] && named[pair.second] && kinds[pair.first] != kinds[pair.second];
}

} // namespace

// Counts only the pairs that include the picked case. With all three named and kinds {A,B,B},
// picking case 0 gives two warnings and picking case 1 gives one.
int kindWarnings(int picked, const NamedCases& named, const CaseKinds& kinds) {
    return static_cast<int>(std::ranges::count_if(kPairs, [&](const auto& pair) {
        return (pair.first == picked || pair.second == picked) && differ(pair, named, kinds);
    }));
}

ComparisonRefusal comparisonRefusal(const NamedCases& counted, const CaseKinds& kinds,
                                    int pageKind) {
    // The order of checks sets the reason: a kind conflict wins over NoCase. With nothing counted
    // no pair differs, so NoCase is returned next.
    if (std::ranges::any_of(kPairs, [&](const auto& pair) { return differ(pair, counted, kinds); }))
        return ComparisonRefusal::DifferentKinds;
    if (std::ranges::none_of(counted, [](bool c) { return c; }))
        return ComparisonRefusal::NoCase;
    for (int k = 0; k < kComparedCases; ++k)
        if (counted[k] && kinds[k] != pageKind)
            return ComparisonRefusal::DifferentKinds;
    return ComparisonRefusal::None;
}
