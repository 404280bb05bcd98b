// The on-ramp case in its project-file layout: 43 tokens, one a line.
#include "app/core/ProjectFile.h"
#include "onramp/ui/ChildForm.h"
#include "platform/edit.h"
#include "platform/numbers.h"
#include "platform/updown.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

// These are the fifteen case inputs. savedEdits appends them after the eight site edits, for 23
// edits in all.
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

// Writes the tokens in a fixed order. Every loop here must match ReadProjectFile token for token,
// or each later value lands in the wrong control.
bool TChiForm::SaveProjectFile(const QString& path) {
    ProjectWriter file;
    file.text("0");
    file.text(panel_title->text(), false);
    file.text(edt_anaman->text());
    file.text(edt_compan->text());
    file.text(dateToken(DateTimePicker->date()), false);
    for (platform::Edit* site :
         {edt_anatime, edt_FD, edt_junction, edt_jurisdict, edt_anayear, edt_prodescript})
        file.text(site->text());
    for (platform::Edit* input :
         {edt_lannum, medt_fflow, medt_vrflow, edt_vfPHF, edt_vrPHF, medt_vfp15, medt_vrp15,
          edt_vfhea, edt_vrhea, edt_vfpcu, edt_rate})
        file.text(input->text());
    // This is token 23. The results loop below writes the same label again as token 31.
    file.label(lab_Qac->text());
    // Stored files carry fp twice and Qac twice; readers count on both places.
    for (platform::Edit* input :
         {edt_vffp, edt_vffw, edt_vffp, edt_small_percent, edt_heavy_percent})
        file.text(input->text());
    for (QLabel* result : {lab_Qfc1, lab_Qrc, lab_Qac, lab_Qft, lab_Qrt, lab_Pt, lab_fhv, lab_check,
                           lab_vc, lab_qe, lab_levshow, lab_avsshow})
        file.label(result->text());
    for (QComboBox* combo : {cbo_lev, cbo_lev2, cbo_limit})
        file.index(combo->currentIndex());
    return file.save(path);
}

// Starts reading at the title, so the reader must already be past the leading "0" token that
// SaveProjectFile writes. After that it follows the writer's order.
void TChiForm::ReadProjectFile(TokenReader& tokens) {
    panel_title->setText(tokens.text());
    edt_anaman->setText(tokens.guardedText());
    edt_compan->setText(tokens.guardedText());
    // Signals are blocked so that loading the date fires no handler connected to the picker's
    // changes.
    DateTimePicker->blockSignals(true);
    const QString date = tokens.text();
    DateTimePicker->setDate(dateFromToken(date));
    DateTimePicker->blockSignals(false);
    for (platform::Edit* site :
         {edt_anatime, edt_FD, edt_junction, edt_jurisdict, edt_anayear, edt_prodescript})
        site->setText(tokens.guardedText());

    // A text, then its up-down moved to the position the text gives.
    auto withWholePosition = [&](platform::Edit* edit, platform::UpDown* upDown) {
        const QString token = tokens.text();
        edit->setText(token);
        upDown->setPosition(platform::textToInt(token));
    };
    // Up-downs of decimal fields hold the value times scale, as describeFactor pairs the factor
    // text 0.9 with position 90.
    auto withScaledPosition = [&](platform::Edit* edit, platform::UpDown* upDown, int scale) {
        const QString token = tokens.text();
        edit->setText(token);
        upDown->setPosition(int(platform::decimalCeiling(token, scale)));
    };
    withWholePosition(edt_lannum, UD_lannum);
    medt_fflow->setText(tokens.text());
    medt_vrflow->setText(tokens.text());
    withScaledPosition(edt_vfPHF, UD_vfPHF, 100);
    withScaledPosition(edt_vrPHF, UD_vrPHF, 100);
    medt_vfp15->setText(tokens.text());
    medt_vrp15->setText(tokens.text());
    withWholePosition(edt_vfhea, UD_vfhea);
    withWholePosition(edt_vrhea, UD_vrhea);
    withScaledPosition(edt_vfpcu, UD_vfpcu, 10);
    withWholePosition(edt_rate, UD_rate);
    // This reads the first copy of Qac. The results loop reads the second copy into the same
    // label, and that one is what remains.
    lab_Qac->setText(tokens.text());
    edt_vffp->setText(tokens.text());
    edt_vffw->setText(tokens.text());
    // edt_vffp is read twice, as it was written, and the second value replaces the first; edt_vffw
    // sits between the two.
    edt_vffp->setText(tokens.text());
    withWholePosition(edt_small_percent, UD_small_percent);
    withWholePosition(edt_heavy_percent, UD_heavy_percent);
    for (QLabel* result : {lab_Qfc1, lab_Qrc, lab_Qac, lab_Qft, lab_Qrt, lab_Pt, lab_fhv, lab_check,
                           lab_vc, lab_qe, lab_levshow, lab_avsshow})
        result->setText(tokens.text());
    for (QComboBox* combo : {cbo_lev, cbo_lev2, cbo_limit}) {
        const int index = tokens.integer();
        // An index outside the combo's items becomes -1, which leaves the combo with no selection.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}
