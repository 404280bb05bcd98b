#include "offramp/core/OffRampProjectLayout.h"

#include "app/core/ProjectLayout.h"
#include "offramp/core/OffRampKind.h"
#include "platform/Numbers.h"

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

// Each number as the window takes it from its text, so that a case that was read never fails in
// the window: the up-downs' positions, the other inputs as the computation reads them.
void convertNumbers(const OffRampCase& c) {
    platform::textToInt(c.edt_lannum);
    platform::textToInt(c.edt_ravalue);
    const struct {
        const QString OffRampCase::*text;
        long long scale;
    } positions[] = {{&OffRampCase::edt_vfPHF, 100}, {&OffRampCase::edt_vaPHF, 100},
                     {&OffRampCase::edt_vfhea, 1},   {&OffRampCase::edt_vahea, 1},
                     {&OffRampCase::edt_vfpcu, 10},  {&OffRampCase::edt_Lv, 10},
                     {&OffRampCase::edt_Ld, 10},     {&OffRampCase::edt_reviseq1, 1},
                     {&OffRampCase::edt_reviseqN, 1}};
    for (const auto& position : positions)
        platform::decimalCeiling(c.*position.text, position.scale);
    platform::textToFloat(c.medt_vfflow);
    platform::textToFloat(c.medt_vaflow);
    platform::textToExtended(c.edt_vffw);
}

} // namespace

void writeOffRampCase(ProjectWriter& file, const OffRampCase& c, const OffRampResults& results) {
    writeCaseFile<C, R>(file, kOffRampKind, kLayout, c, results);
}

void readOffRampCase(TokenReader& tokens, OffRampCase& c, OffRampResults& results) {
    readCaseFile<C, R>(tokens, kLayout, c, results);
    convertNumbers(c);
}
