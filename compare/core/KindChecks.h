#pragma once
// The checks that the cases of a comparison are of one kind. Cases are numbered 0 to 2; a case is
// named (counted) when its name box holds any text, whether or not a file was loaded for it.
#include "compare/core/CaseValues.h"

#include <array>

using NamedCases = std::array<bool, kComparedCases>;
using CaseKinds = std::array<int, kComparedCases>;

// How many warnings a pick of the case gives: one for each pair with another named case whose
// kind differs. Both of the picked case's pairs are tested.
int kindWarnings(int picked, const NamedCases& named, const CaseKinds& kinds);

enum class ComparisonRefusal { None, DifferentKinds, NoCase };

// Why a comparison page of the kind refuses the counted cases: the first of two counted cases of
// different kinds (pairs 1-2, 1-3, 2-3), no case counted, a counted case of the other kind.
ComparisonRefusal comparisonRefusal(const NamedCases& counted, const CaseKinds& kinds,
                                    int pageKind);
