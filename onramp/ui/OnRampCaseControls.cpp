// The on-ramp case as the window's controls show it.
#include "app/core/ProjectFile.h"
#include "onramp/core/OnRampProjectLayout.h"
#include "onramp/ui/ChildForm.h"
#include "platform/Edit.h"
#include "platform/Numbers.h"
#include "platform/UpDown.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

std::vector<platform::Edit*> TChiForm::requiredEdits() const {
    return {edt_lannum, medt_fflow, medt_vrflow,       edt_vfPHF,         edt_vrPHF,
            medt_vfp15, medt_vrp15, edt_vfhea,         edt_vrhea,         edt_vfpcu,
            edt_vffw,   edt_vffp,   edt_small_percent, edt_heavy_percent, edt_rate};
}

std::vector<platform::Edit*> TChiForm::savedEdits() const {
    std::vector<platform::Edit*> edits = {edt_anaman,  edt_compan,     edt_anatime,
                                          edt_FD,      edt_junction,   edt_jurisdict,
                                          edt_anayear, edt_prodescript};
    for (platform::Edit* edit : requiredEdits())
        edits.push_back(edit);
    return edits;
}

namespace {

// An edit with the case's text it shows; an up-down beside it takes its position from the text,
// scaled when the text is a decimal (scale 0: a whole number).
struct EditBinding {
    QString OnRampCase::*text;
    platform::Edit* edit;
    platform::UpDown* upDown = nullptr;
    int scale = 0;
};

// In the project file's order, so that a text that is no number stops at the same control.
std::vector<EditBinding> editBindings(const TChiForm& w) {
    return {{&OnRampCase::edt_anaman, w.edt_anaman},
            {&OnRampCase::edt_compan, w.edt_compan},
            {&OnRampCase::edt_anatime, w.edt_anatime},
            {&OnRampCase::edt_FD, w.edt_FD},
            {&OnRampCase::edt_junction, w.edt_junction},
            {&OnRampCase::edt_jurisdict, w.edt_jurisdict},
            {&OnRampCase::edt_anayear, w.edt_anayear},
            {&OnRampCase::edt_prodescript, w.edt_prodescript},
            {&OnRampCase::edt_lannum, w.edt_lannum, w.UD_lannum},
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
            {&OnRampCase::edt_heavy_percent, w.edt_heavy_percent, w.UD_heavy_percent}};
}

int positionOf(const EditBinding& binding, const QString& text) {
    return binding.scale ? int(platform::decimalCeiling(text, binding.scale))
                         : platform::textToInt(text);
}

std::vector<std::pair<QString OnRampResults::*, QLabel*>> resultLabels(const TChiForm& w) {
    return {{&OnRampResults::lab_Qfc1, w.lab_Qfc1},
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
            {&OnRampResults::lab_suggest, w.lab_suggest}};
}

std::vector<std::pair<QString OnRampCase::*, QComboBox*>> caseCombos(const TChiForm& w) {
    return {{&OnRampCase::cbo_lev, w.cbo_lev},
            {&OnRampCase::cbo_lev2, w.cbo_lev2},
            {&OnRampCase::cbo_limit, w.cbo_limit}};
}

} // namespace

OnRampCase TChiForm::shownCase() const {
    OnRampCase c;
    c.panel_title = panel_title->text();
    c.DateTimePicker = DateTimePicker->date();
    for (const EditBinding& binding : editBindings(*this))
        c.*binding.text = binding.edit->text();
    for (const auto& [text, combo] : caseCombos(*this))
        c.*text = combo->currentText();
    return c;
}

OnRampResults TChiForm::shownResults() const {
    OnRampResults results;
    for (const auto& [text, label] : resultLabels(*this))
        results.*text = label->text();
    return results;
}

void TChiForm::showResults(const OnRampResults& results) {
    for (const auto& [text, label] : resultLabels(*this))
        label->setText(results.*text);
}

void TChiForm::showCase(const OnRampCase& c, const OnRampResults& results) {
    panel_title->setText(c.panel_title);
    DateTimePicker->blockSignals(true);
    DateTimePicker->setDate(c.DateTimePicker);
    DateTimePicker->blockSignals(false);
    for (const EditBinding& binding : editBindings(*this)) {
        const QString& text = c.*binding.text;
        binding.edit->setText(text);
        if (binding.upDown)
            binding.upDown->setPosition(positionOf(binding, text));
    }
    showResults(results);
    for (const auto& [text, combo] : caseCombos(*this))
        combo->setCurrentIndex(combo->findText(c.*text));
}

void TChiForm::positionUpDowns(const OnRampCase& c) {
    for (const EditBinding& binding : editBindings(*this))
        if (binding.upDown)
            binding.upDown->setPosition(positionOf(binding, c.*binding.text));
}

bool TChiForm::SaveProjectFile(const QString& path) {
    ProjectWriter file;
    writeOnRampCase(file, shownCase(), shownResults());
    return file.save(path);
}
