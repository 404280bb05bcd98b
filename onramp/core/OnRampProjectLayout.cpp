#include "onramp/core/OnRampProjectLayout.h"

#include "app/core/ProjectLayout.h"
#include "onramp/core/MergeComputation.h"
#include "onramp/core/OnRampKind.h"

namespace {

using Token = LayoutToken<OnRampCase, OnRampResults>;
using C = OnRampCase;
using R = OnRampResults;

// Empty texts are written as "???" and read as they stand. Stored files carry fp twice and Qac
// twice; readers count on both places.
const Token kLayout[] = {
    Token::text(&C::edt_lannum, Guard::OnWrite),
    Token::text(&C::medt_fflow, Guard::OnWrite),
    Token::text(&C::medt_vrflow, Guard::OnWrite),
    Token::text(&C::edt_vfPHF, Guard::OnWrite),
    Token::text(&C::edt_vrPHF, Guard::OnWrite),
    Token::text(&C::medt_vfp15, Guard::OnWrite),
    Token::text(&C::medt_vrp15, Guard::OnWrite),
    Token::text(&C::edt_vfhea, Guard::OnWrite),
    Token::text(&C::edt_vrhea, Guard::OnWrite),
    Token::text(&C::edt_vfpcu, Guard::OnWrite),
    Token::text(&C::edt_rate, Guard::OnWrite),
    Token::label(&R::lab_Qac, Guard::OnWrite),
    Token::text(&C::edt_vffp, Guard::OnWrite),
    Token::text(&C::edt_vffw, Guard::OnWrite),
    Token::text(&C::edt_vffp, Guard::OnWrite),
    Token::text(&C::edt_small_percent, Guard::OnWrite),
    Token::text(&C::edt_heavy_percent, Guard::OnWrite),
    Token::label(&R::lab_Qfc1, Guard::OnWrite),
    Token::label(&R::lab_Qrc, Guard::OnWrite),
    Token::label(&R::lab_Qac, Guard::OnWrite),
    Token::label(&R::lab_Qft, Guard::OnWrite),
    Token::label(&R::lab_Qrt, Guard::OnWrite),
    Token::label(&R::lab_Pt, Guard::OnWrite),
    Token::label(&R::lab_fhv, Guard::OnWrite),
    Token::label(&R::lab_check, Guard::OnWrite),
    Token::label(&R::lab_vc, Guard::OnWrite),
    Token::label(&R::lab_qe, Guard::OnWrite),
    Token::label(&R::lab_levshow, Guard::OnWrite),
    Token::label(&R::lab_avsshow, Guard::OnWrite),
    Token::choice(&C::cbo_lev, C::levelLetters),
    Token::choice(&C::cbo_lev2, C::levelDigits),
    Token::choice(&C::cbo_limit, C::speedLimits),
};
static_assert(caseFileTokens<C, R>(kLayout) == kOnRampTokenCount);

using enum NumberForm;

// The flows and rates are whole numbers: the flow cross-checks take them as such.
const NumberToken<C> kNumbers[] = {
    {&C::edt_lannum, Whole},       {&C::medt_fflow, Whole},        {&C::medt_vrflow, Whole},
    {&C::edt_vfPHF, Decimal, 100}, {&C::edt_vrPHF, Decimal, 100},  {&C::medt_vfp15, Whole},
    {&C::medt_vrp15, Whole},       {&C::edt_vfhea, Whole},         {&C::edt_vrhea, Whole},
    {&C::edt_vfpcu, Decimal, 10},  {&C::edt_rate, Whole},          {&C::edt_vffp, Decimal},
    {&C::edt_vffw, Decimal},       {&C::edt_small_percent, Whole}, {&C::edt_heavy_percent, Whole},
};

// Each number as the window takes it, so that a case that was read never fails in the window.
void checkOnRampCase(const OnRampCase& c) {
    checkNumbers<C>(c, kNumbers);
    // What the inputs give together, as the window's calculation on opening would convert it.
    MergeResults unused;
    calculateMerge(mergeInputsOf(c), SpeedTable{}, unused);
}

} // namespace

void writeOnRampCase(ProjectWriter& file, const OnRampCase& c, const OnRampResults& results) {
    writeCaseFile<C, R>(file, kOnRampKind, kLayout, c, results);
}

void readOnRampCase(TokenReader& tokens, OnRampCase& c, OnRampResults& results) {
    readCaseFile<C, R>(tokens, kLayout, c, results);
    checkOnRampCase(c);
}
