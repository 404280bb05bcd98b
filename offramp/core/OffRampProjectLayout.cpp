#include "offramp/core/OffRampProjectLayout.h"

#include "app/core/ProjectLayout.h"
#include "offramp/core/DivergeComputation.h"
#include "offramp/core/OffRampKind.h"

namespace {

using Token = LayoutToken<OffRampCase, OffRampResults>;
using C = OffRampCase;
using R = OffRampResults;

// Inputs and peak rates are written as they are, pairs on one line; the lane results (tokens 25 to
// 44) are guarded both ways, and lab_f1h's line keeps two blanks.
const Token kLayout[] = {
    Token::text(&C::edt_lannum, Guard::None, " \r\n"),
    Token::text(&C::edt_ravalue, Guard::None, " \r\n"),
    Token::text(&C::medt_vfflow, Guard::None, " "),
    Token::text(&C::medt_vaflow, Guard::None),
    Token::text(&C::edt_vfPHF, Guard::None, " "),
    Token::text(&C::edt_vaPHF, Guard::None),
    Token::label(&R::label_vfp15, Guard::None, " "),
    Token::label(&R::label_vap15, Guard::None),
    Token::text(&C::edt_vfhea, Guard::None, " "),
    Token::text(&C::edt_vahea, Guard::None),
    Token::text(&C::edt_vfpcu, Guard::None, " "),
    Token::text(&C::edt_vffw, Guard::None, " "),
    Token::text(&C::edt_Lv, Guard::None, " "),
    Token::text(&C::edt_Ld, Guard::None),
    Token::label(&R::lab_Q_1, Guard::Both),
    Token::label(&R::lab_Q1h, Guard::Both),
    Token::label(&R::lab_f1h, Guard::Both, "  \r\n"),
    Token::label(&R::lab_Q_N, Guard::Both),
    Token::label(&R::lab_QNh, Guard::Both),
    Token::label(&R::lab_fNh, Guard::Both),
    Token::label(&R::lab_qe1, Guard::Both),
    Token::label(&R::lab_vc1, Guard::Both),
    Token::label(&R::lab_avsshow1, Guard::Both),
    Token::label(&R::lab_levshow1, Guard::Both),
    Token::label(&R::lab_K1, Guard::Both),
    Token::label(&R::lab_qe2, Guard::Both),
    Token::label(&R::lab_vc2, Guard::Both),
    Token::label(&R::lab_avsshow2, Guard::Both),
    Token::label(&R::lab_levshow2, Guard::Both),
    Token::label(&R::lab_K2, Guard::Both),
    Token::label(&R::lab_q1, Guard::Both),
    Token::label(&R::lab_qN, Guard::Both),
    Token::label(&R::lab_autorevise_q1, Guard::Both),
    Token::label(&R::lab_autorevise_qN, Guard::Both),
    Token::text(&C::edt_reviseq1, Guard::None),
    Token::text(&C::edt_reviseqN, Guard::None),
    Token::choice(&C::cbo_lev, C::levelLetters),
    Token::check(&C::chk_revise),
    Token::choice(&C::cbo_lev2, C::levelDigits),
    Token::choice(&C::cbo_limit, C::speedLimits),
};
static_assert(caseFileTokens<C, R>(kLayout) == kOffRampTokenCount);

using enum NumberForm;

// The flows are whole numbers: the flow cross-checks take them as such.
const NumberToken<C> kNumbers[] = {
    {&C::edt_lannum, Whole},        {&C::edt_ravalue, Whole},       {&C::medt_vfflow, Whole},
    {&C::medt_vaflow, Whole},       {&C::edt_vfPHF, Decimal, 100},  {&C::edt_vaPHF, Decimal, 100},
    {&C::edt_vfhea, Decimal, 1},    {&C::edt_vahea, Decimal, 1},    {&C::edt_vfpcu, Decimal, 10},
    {&C::edt_vffw, Decimal},        {&C::edt_Lv, Decimal, 10},      {&C::edt_Ld, Decimal, 10},
    {&C::edt_reviseq1, Decimal, 1}, {&C::edt_reviseqN, Decimal, 1},
};

// Each number as the window takes it, so that a case that was read never fails in the window.
void checkOffRampCase(const OffRampCase& c) {
    checkNumbers<C>(c, kNumbers);
    // What the inputs give together, as the window's calculation on opening would convert it.
    DivergeResults unused;
    calculateDiverge(divergeInputsOf(c), DivergeSpeedTables{}, unused);
}

} // namespace

void writeOffRampCase(ProjectWriter& file, const OffRampCase& c, const OffRampResults& results) {
    writeCaseFile<C, R>(file, kOffRampKind, kLayout, c, results);
}

void readOffRampCase(TokenReader& tokens, OffRampCase& c, OffRampResults& results) {
    readCaseFile<C, R>(tokens, kLayout, c, results);
    checkOffRampCase(c);
}
