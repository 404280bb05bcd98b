#pragma once
// How a window's case and results go into its controls and back. Each window gives its tables of
// bindings in its project file's order, so that a text that is no number stops at the same control
// as the file's reading would.
#include "platform/Edit.h"

#include <QComboBox>
#include <QLabel>
#include <QString>
#include <vector>

namespace platform {
class UpDown;
}

// The up-down at the position its edit's text gives: a whole number (scale 0), or the decimal
// value times the scale, rounded up exactly; a bound one then writes it into the edit. A text that
// gives neither raises platform::ConversionError.
void positionUpDown(platform::UpDown* upDown, const QString& text, int scale);

// An edit with the case's text it shows, and the up-down beside it.
template <class Case> struct EditBinding {
    QString Case::*text;
    platform::Edit* edit;
    platform::UpDown* upDown = nullptr;
    int scale = 0;
};

template <class Case> struct ComboBinding {
    QString Case::*text;
    QComboBox* combo;
};

template <class Results> struct LabelBinding {
    QString Results::*text;
    QLabel* label;
};

template <class Case, class Results> struct CaseControls {
    std::vector<EditBinding<Case>> edits;
    std::vector<ComboBinding<Case>> combos;
    std::vector<LabelBinding<Results>> labels;

    void readCase(Case& c) const {
        for (const EditBinding<Case>& binding : edits)
            c.*binding.text = binding.edit->text();
        for (const ComboBinding<Case>& binding : combos)
            c.*binding.text = binding.combo->currentText();
    }
    Results shownResults() const {
        Results results;
        for (const LabelBinding<Results>& binding : labels)
            results.*binding.text = binding.label->text();
        return results;
    }
    void showResults(const Results& results) const {
        for (const LabelBinding<Results>& binding : labels)
            binding.label->setText(results.*binding.text);
    }
    // Edits with their up-downs, the results, then the lists; a list item the case does not hold
    // leaves its list without a choice.
    void showCase(const Case& c, const Results& results) const {
        for (const EditBinding<Case>& binding : edits) {
            binding.edit->setText(c.*binding.text);
            if (binding.upDown) {
                positionUpDown(binding.upDown, c.*binding.text, binding.scale);
                // A bound up-down has just written its whole number; the case's own text (a
                // decimal, say) is what was saved and what the calculation must take.
                binding.edit->setText(c.*binding.text);
            }
        }
        showResults(results);
        for (const ComboBinding<Case>& binding : combos)
            binding.combo->setCurrentIndex(binding.combo->findText(c.*binding.text));
    }
    void positionUpDowns(const Case& c) const {
        for (const EditBinding<Case>& binding : edits)
            if (binding.upDown)
                positionUpDown(binding.upDown, c.*binding.text, binding.scale);
    }
};
