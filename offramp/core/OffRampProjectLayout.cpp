#include "offramp/core/OffRampProjectLayout.h"

#include "app/core/ProjectFile.h"
#include "platform/Numbers.h"

namespace {

// Tokens 25 to 44, each guarded.
constexpr QString OffRampResults::*kLaneResults[] = {&OffRampResults::lab_Q_1,
                                                     &OffRampResults::lab_Q1h,
                                                     &OffRampResults::lab_f1h,
                                                     &OffRampResults::lab_Q_N,
                                                     &OffRampResults::lab_QNh,
                                                     &OffRampResults::lab_fNh,
                                                     &OffRampResults::lab_qe1,
                                                     &OffRampResults::lab_vc1,
                                                     &OffRampResults::lab_avsshow1,
                                                     &OffRampResults::lab_levshow1,
                                                     &OffRampResults::lab_K1,
                                                     &OffRampResults::lab_qe2,
                                                     &OffRampResults::lab_vc2,
                                                     &OffRampResults::lab_avsshow2,
                                                     &OffRampResults::lab_levshow2,
                                                     &OffRampResults::lab_K2,
                                                     &OffRampResults::lab_q1,
                                                     &OffRampResults::lab_qN,
                                                     &OffRampResults::lab_autorevise_q1,
                                                     &OffRampResults::lab_autorevise_qN};

// The line ending of each lane result: lab_f1h's line keeps two blanks.
const char* laneResultEnd(const QString OffRampResults::*result) {
    return result == &OffRampResults::lab_f1h ? "  \r\n" : "\r\n";
}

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
    file.text("1");
    writeSite(file, c);
    file.text(c.edt_lannum, false, " \r\n");
    file.text(c.edt_ravalue, false, " \r\n");
    file.text(c.medt_vfflow, false, " ");
    file.text(c.medt_vaflow, false);
    file.text(c.edt_vfPHF, false, " ");
    file.text(c.edt_vaPHF, false);
    file.label(results.label_vfp15, false, " ");
    file.label(results.label_vap15, false);
    file.text(c.edt_vfhea, false, " ");
    file.text(c.edt_vahea, false);
    file.text(c.edt_vfpcu, false, " ");
    file.text(c.edt_vffw, false, " ");
    file.text(c.edt_Lv, false, " ");
    file.text(c.edt_Ld, false);
    for (auto result : kLaneResults)
        file.label(results.*result, true, laneResultEnd(result));
    file.text(c.edt_reviseq1, false);
    file.text(c.edt_reviseqN, false);
    file.choice(c.cbo_lev, OffRampCase::levelLetters);
    file.text(c.chk_revise ? "1" : "0", false);
    file.choice(c.cbo_lev2, OffRampCase::levelDigits);
    file.choice(c.cbo_limit, OffRampCase::speedLimits);
}

void readOffRampCase(TokenReader& tokens, OffRampCase& c, OffRampResults& results) {
    readSite(tokens, c);
    for (QString* input : {&c.edt_lannum, &c.edt_ravalue, &c.medt_vfflow, &c.medt_vaflow,
                           &c.edt_vfPHF, &c.edt_vaPHF})
        *input = tokens.text();
    results.label_vfp15 = tokens.text();
    results.label_vap15 = tokens.text();
    for (QString* input :
         {&c.edt_vfhea, &c.edt_vahea, &c.edt_vfpcu, &c.edt_vffw, &c.edt_Lv, &c.edt_Ld})
        *input = tokens.text();
    for (auto result : kLaneResults)
        results.*result = tokens.guardedText();
    c.edt_reviseq1 = tokens.text();
    c.edt_reviseqN = tokens.text();
    c.cbo_lev = tokens.choice(OffRampCase::levelLetters);
    c.chk_revise = tokens.integer() == 1;
    c.cbo_lev2 = tokens.choice(OffRampCase::levelDigits);
    c.cbo_limit = tokens.choice(OffRampCase::speedLimits);
    convertNumbers(c);
}
