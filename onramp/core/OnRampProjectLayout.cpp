#include "onramp/core/OnRampProjectLayout.h"

#include "app/core/ProjectFile.h"
#include "platform/Numbers.h"

namespace {

constexpr QString OnRampCase::*kInputs[] = {
    &OnRampCase::edt_lannum, &OnRampCase::medt_fflow, &OnRampCase::medt_vrflow,
    &OnRampCase::edt_vfPHF,  &OnRampCase::edt_vrPHF,  &OnRampCase::medt_vfp15,
    &OnRampCase::medt_vrp15, &OnRampCase::edt_vfhea,  &OnRampCase::edt_vrhea,
    &OnRampCase::edt_vfpcu,  &OnRampCase::edt_rate};

// Stored files carry fp twice and Qac twice; readers count on both places.
constexpr QString OnRampCase::*kFactorsAndShares[] = {
    &OnRampCase::edt_vffp, &OnRampCase::edt_vffw, &OnRampCase::edt_vffp,
    &OnRampCase::edt_small_percent, &OnRampCase::edt_heavy_percent};

constexpr QString OnRampResults::*kResults[] = {
    &OnRampResults::lab_Qfc1, &OnRampResults::lab_Qrc,     &OnRampResults::lab_Qac,
    &OnRampResults::lab_Qft,  &OnRampResults::lab_Qrt,     &OnRampResults::lab_Pt,
    &OnRampResults::lab_fhv,  &OnRampResults::lab_check,   &OnRampResults::lab_vc,
    &OnRampResults::lab_qe,   &OnRampResults::lab_levshow, &OnRampResults::lab_avsshow};

struct Choice {
    QString OnRampCase::*text;
    const QStringList& items;
};

const Choice kChoices[] = {{&OnRampCase::cbo_lev, OnRampCase::levelLetters},
                           {&OnRampCase::cbo_lev2, OnRampCase::levelDigits},
                           {&OnRampCase::cbo_limit, OnRampCase::speedLimits}};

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
    file.text("0");
    writeSite(file, c);
    for (auto input : kInputs)
        file.text(c.*input);
    file.label(results.lab_Qac);
    for (auto input : kFactorsAndShares)
        file.text(c.*input);
    for (auto result : kResults)
        file.label(results.*result);
    for (const Choice& choice : kChoices)
        file.choice(c.*choice.text, choice.items);
}

void readOnRampCase(TokenReader& tokens, OnRampCase& c, OnRampResults& results) {
    readSite(tokens, c);
    for (auto input : kInputs)
        c.*input = tokens.text();
    results.lab_Qac = tokens.text();
    for (auto input : kFactorsAndShares)
        c.*input = tokens.text();
    for (auto result : kResults)
        results.*result = tokens.text();
    for (const Choice& choice : kChoices)
        c.*choice.text = tokens.choice(choice.items);
    convertNumbers(c);
}
