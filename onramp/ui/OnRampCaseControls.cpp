// The on-ramp case as the window's controls show it.
#include "app/core/ProjectFile.h"
#include "app/ui/CaseControls.h"
#include "onramp/core/OnRampProjectLayout.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Edit.h"
#include "platform/UpDown.h"

// The fifteen case edits, without the site edits that editingEdits and promptedEdits put first.
std::vector<platform::Edit*> TChiForm::requiredEdits() const {
    return {edt_lannum, medt_fflow, medt_vrflow,       edt_vfPHF,         edt_vrPHF,
            medt_vfp15, medt_vrp15, edt_vfhea,         edt_vrhea,         edt_vfpcu,
            edt_vffw,   edt_vffp,   edt_small_percent, edt_heavy_percent, edt_rate};
}

namespace {

// In the project file's order.
CaseControls<OnRampCase, OnRampResults> controlsOf(const TChiForm& w) {
    // Built anew from the window's current control pointers on each call, so the controls must
    // already exist. An edit with a fourth value (100 for both PHFs, 10 for vfpcu) pairs with the
    // same scale the project layout gives that number. The labels include the hidden lab_bpershow.
    return {.edits = {{&OnRampCase::edt_lannum, w.edt_lannum, w.UD_lannum},
                      {&OnRampCase::medt_fflow, w.medt_fflow},
                      {&OnRampCase::medt_vrflow, w.medt_vrflow},
                      {&OnRampCase::edt_vfPHF, w.edt_vfPHF, w.UD_vfPHF, 100},
                      {&OnRampCase::edt_vrPHF, w.edt_vrPHF, w.UD_vrPHF, 100},
                      {&OnRampCase::medt_vfp15, w.medt_vfp15},
                      {&OnRampCase::medt_vrp15, w.medt_vrp15},
                      {&OnRampCase::edt_vfhea, w.edt_vfhea, w.UD_vfhea},
                      {&OnRampCase::edt_vrhea, w.edt_vrhea, w.UD_vrhea},
                      {&OnRampCase::edt_vfpcu, w.edt_vfpcu, w.UD_vfpcu, 10},
                      {&OnRampCase::edt_rate, w.edt_rate, w.UD_rate},
                      {&OnRampCase::edt_vffp, w.edt_vffp},
                      {&OnRampCase::edt_vffw, w.edt_vffw},
                      {&OnRampCase::edt_small_percent, w.edt_small_percent, w.UD_small_percent},
                      {&OnRampCase::edt_heavy_percent, w.edt_heavy_percent, w.UD_heavy_percent}},
            .combos = {{&OnRampCase::cbo_lev, w.cbo_lev},
                       {&OnRampCase::cbo_lev2, w.cbo_lev2},
                       {&OnRampCase::cbo_limit, w.cbo_limit}},
            .labels = {{&OnRampResults::lab_Qfc1, w.lab_Qfc1},
                       {&OnRampResults::lab_Qft, w.lab_Qft},
                       {&OnRampResults::lab_Qrc, w.lab_Qrc},
                       {&OnRampResults::lab_Qrt, w.lab_Qrt},
                       {&OnRampResults::lab_Qac, w.lab_Qac},
                       {&OnRampResults::lab_check, w.lab_check},
                       {&OnRampResults::lab_Pt, w.lab_Pt},
                       {&OnRampResults::lab_fhv, w.lab_fhv},
                       {&OnRampResults::lab_qe, w.lab_qe},
                       {&OnRampResults::lab_vc, w.lab_vc},
                       {&OnRampResults::lab_avsshow, w.lab_avsshow},
                       {&OnRampResults::lab_bpershow, w.lab_bpershow},
                       {&OnRampResults::lab_levshow, w.lab_levshow},
                       {&OnRampResults::lab_suggest, w.lab_suggest}}};
}

} // namespace

OnRampCase TChiForm::shownCase() const {
    OnRampCase c;
    // The site part is assigned through the SiteDescription base; the controls then fill the
    // on-ramp fields.
    static_cast<SiteDescription&>(c) = shownSite();
    controlsOf(*this).readCase(c);
    return c;
}

OnRampResults TChiForm::shownResults() const {
    return controlsOf(*this).shownResults();
}

void TChiForm::showResults(const OnRampResults& results) {
    controlsOf(*this).showResults(results);
}

void TChiForm::showCase(const OnRampCase& c, const OnRampResults& results) {
    // The site controls are shown first, then the case's own controls and the results.
    showSite(c);
    controlsOf(*this).showCase(c, results);
}

void TChiForm::positionUpDowns(const OnRampCase& c) {
    // The constructor calls this with a new case once the controls exist.
    controlsOf(*this).positionUpDowns(c);
}

void TChiForm::writeCase(ProjectWriter& file) const {
    // Writes what the controls show now, not the last calculation's values; the labels' texts
    // become the results.
    writeOnRampCase(file, shownCase(), shownResults());
}
