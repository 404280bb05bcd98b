// The off-ramp case and its computed results as the window's controls show them.
#include "app/core/ProjectFile.h"
#include "app/ui/CaseControls.h"
#include "offramp/core/DivergeComputation.h"
#include "offramp/core/OffRampProjectLayout.h"
#include "offramp/ui/ChildForm1.h"
#include "platform/Edit.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QSignalBlocker>

// The same fourteen case edits as editingEdits, without the site edits, and in a different order:
// edt_ravalue comes last here.
std::vector<platform::Edit*> TChiForm1::requiredEdits() const {
    return {edt_lannum, medt_vfflow, medt_vaflow,  edt_vfPHF,   edt_vaPHF,
            edt_vfhea,  edt_vahea,   edt_vfpcu,    edt_vffw,    edt_Lv,
            edt_Ld,     edt_ravalue, edt_reviseq1, edt_reviseqN};
}

namespace {

// In the project file's order.
CaseControls<OffRampCase, OffRampResults> controlsOf(const TChiForm1& w) {
    // Three edits have no up-down, and edt_lannum and edt_ravalue name an up-down with no number
    // after it. The lab_denshow labels are not listed, so they are neither saved nor read back
    // with the results.
    return {.edits = {{&OffRampCase::edt_lannum, w.edt_lannum, w.UD_lannum},
                      {&OffRampCase::edt_ravalue, w.edt_ravalue, w.UD_ravalue},
                      {&OffRampCase::medt_vfflow, w.medt_vfflow},
                      {&OffRampCase::medt_vaflow, w.medt_vaflow},
                      {&OffRampCase::edt_vfPHF, w.edt_vfPHF, w.UD_vfPHF, 100},
                      {&OffRampCase::edt_vaPHF, w.edt_vaPHF, w.UD_vaPHF, 100},
                      {&OffRampCase::edt_vfhea, w.edt_vfhea, w.UD_vfhea, 1},
                      {&OffRampCase::edt_vahea, w.edt_vahea, w.UD_vahea, 1},
                      {&OffRampCase::edt_vfpcu, w.edt_vfpcu, w.UD_vfpcu, 10},
                      {&OffRampCase::edt_vffw, w.edt_vffw},
                      {&OffRampCase::edt_Lv, w.edt_Lv, w.UD_Lv, 10},
                      {&OffRampCase::edt_Ld, w.edt_Ld, w.UD_Ld, 10},
                      {&OffRampCase::edt_reviseq1, w.edt_reviseq1, w.UD_reviseq1, 1},
                      {&OffRampCase::edt_reviseqN, w.edt_reviseqN, w.UD_reviseqN, 1}},
            .combos = {{&OffRampCase::cbo_lev, w.cbo_lev},
                       {&OffRampCase::cbo_lev2, w.cbo_lev2},
                       {&OffRampCase::cbo_limit, w.cbo_limit}},
            // Both editions read the lanes' V/C into the V/C labels.
            .labels = {{&OffRampResults::label_vfp15, w.label_vfp15},
                       {&OffRampResults::label_vap15, w.label_vap15},
                       {&OffRampResults::lab_Q_1, w.lab_Q_1},
                       {&OffRampResults::lab_Q1h, w.lab_Q1h},
                       {&OffRampResults::lab_f1h, w.lab_f1h},
                       {&OffRampResults::lab_Q_N, w.lab_Q_N},
                       {&OffRampResults::lab_QNh, w.lab_QNh},
                       {&OffRampResults::lab_fNh, w.lab_fNh},
                       {&OffRampResults::lab_qe1, w.lab_qe1},
                       {&OffRampResults::lab_vc1, w.lab_vc1},
                       {&OffRampResults::lab_avsshow1, w.lab_avsshow1},
                       {&OffRampResults::lab_levshow1, w.lab_levshow1},
                       {&OffRampResults::lab_K1, w.lab_K1},
                       {&OffRampResults::lab_qe2, w.lab_qe2},
                       {&OffRampResults::lab_vc2, w.lab_vc2},
                       {&OffRampResults::lab_avsshow2, w.lab_avsshow2},
                       {&OffRampResults::lab_levshow2, w.lab_levshow2},
                       {&OffRampResults::lab_K2, w.lab_K2},
                       {&OffRampResults::lab_q1, w.lab_q1},
                       {&OffRampResults::lab_qN, w.lab_qN},
                       {&OffRampResults::lab_autorevise_q1, w.lab_autorevise_q1},
                       {&OffRampResults::lab_autorevise_qN, w.lab_autorevise_qN},
                       {&OffRampResults::lab_suggest, w.lab_suggest}}};
}

} // namespace

OffRampCase TChiForm1::shownCase() const {
    OffRampCase c;
    // The site part is assigned through the base-class reference, and controlsOf then fills the
    // rest.
    static_cast<SiteDescription&>(c) = shownSite();
    controlsOf(*this).readCase(c);
    // The tick box has no entry in controlsOf, so it is read here on its own.
    c.chk_revise = chk_revise->isChecked();
    return c;
}

OffRampResults TChiForm1::shownResults() const {
    return controlsOf(*this).shownResults();
}

// The box shows the saved choice; its click would mark the case changed and put the unadjusted
// flows over the saved manual ones.
void TChiForm1::showCase(const OffRampCase& c, const OffRampResults& results) {
    showSite(c);
    controlsOf(*this).showCase(c, results);
    {
        // The blocker lasts only until the closing brace, so only this setChecked runs without
        // signals.
        const QSignalBlocker quiet(chk_revise);
        chk_revise->setChecked(c.chk_revise);
    }
    // The blocked change ran no click behaviour, so the manual controls are matched to the box
    // here.
    enableManualFlows();
}

void TChiForm1::positionUpDowns(const OffRampCase& c) {
    controlsOf(*this).positionUpDowns(c);
}

void TChiForm1::writeCase(ProjectWriter& file) const {
    // Writes the controls as they are shown, which may differ from the last calculation if inputs
    // were edited afterwards.
    writeOffRampCase(file, shownCase(), shownResults());
}

void TChiForm1::showComputed(const DivergeResults& computed) {
    const CaseControls<OffRampCase, OffRampResults> controls = controlsOf(*this);
    // Starts from the shown results, so any field that takeDivergeResults leaves untouched keeps
    // its current text.
    OffRampResults shown = controls.shownResults();
    takeDivergeResults(computed, shown);
    controls.showResults(shown);
    const std::pair<const std::optional<QString>&, QLabel*> ownLabels[] = {
        {computed.denshow1, lab_denshow1}, {computed.denshow2, lab_denshow2}};
    // A caption that is not supplied leaves that hidden label's earlier text in place.
    for (const auto& [caption, label] : ownLabels)
        if (caption)
            label->setText(*caption);
    if (computed.revise)
        takeReviseControls(*computed.revise);
    // The chart is redrawn only when the calculation gives flows for it; otherwise the previous
    // chart stays.
    if (computed.chartFlows)
        DrawFlowSpeedChart(computed.chartFlows->first, computed.chartFlows->second);
}

void TChiForm1::takeReviseControls(ReviseControls revise) {
    // DisabledAndReset unticks the box, sets both manual flows to "0" with their up-downs at 0,
    // and disables all four controls.
    if (revise == ReviseControls::DisabledAndReset) {
        // Unticking a ticked box runs its click behaviour.
        chk_revise->setChecked(false);
        for (platform::Edit* edit : {edt_reviseq1, edt_reviseqN}) {
            edit->setText("0");
            edit->setEnabled(false);
        }
        for (platform::UpDown* upDown : {UD_reviseq1, UD_reviseqN}) {
            upDown->setPosition(0);
            upDown->setEnabled(false);
        }
    }
    // Only Enabled leaves the box clickable; any other value disables it, and only
    // DisabledAndReset also clears the manual flows.
    chk_revise->setEnabled(revise == ReviseControls::Enabled);
}
