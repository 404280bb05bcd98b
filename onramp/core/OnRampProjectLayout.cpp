#include "onramp/core/OnRampProjectLayout.h"

#include "app/core/ProjectLayout.h"
#include "onramp/core/OnRampKind.h"
#include "platform/Numbers.h"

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

// Each number as the window takes it from its text, so that a case that was read never fails in
// the window: the up-downs' positions, the other inputs as the computation reads them.
void convertNumbers(const OnRampCase& c) {
    for (auto whole :
         {&OnRampCase::edt_lannum, &OnRampCase::edt_vfhea, &OnRampCase::edt_vrhea,
          &OnRampCase::edt_rate, &OnRampCase::edt_small_percent, &OnRampCase::edt_heavy_percent})
        platform::textToInt(c.*whole);
    platform::decimalCeiling(c.edt_vfPHF, 100);
    platform::decimalCeiling(c.edt_vrPHF, 100);
    platform::decimalCeiling(c.edt_vfpcu, 10);
    for (auto number : {&OnRampCase::medt_fflow, &OnRampCase::medt_vrflow, &OnRampCase::medt_vfp15,
                        &OnRampCase::medt_vrp15, &OnRampCase::edt_vffp, &OnRampCase::edt_vffw})
        platform::textToFloat(c.*number);
}

} // namespace

void writeOnRampCase(ProjectWriter& file, const OnRampCase& c, const OnRampResults& results) {
    writeCaseFile<C, R>(file, kOnRampKind, kLayout, c, results);
}

void readOnRampCase(TokenReader& tokens, OnRampCase& c, OnRampResults& results) {
    readCaseFile<C, R>(tokens, kLayout, c, results);
    convertNumbers(c);
}
