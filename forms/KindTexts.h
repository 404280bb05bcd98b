#pragma once
// An analysis kind's own texts in one edition; each kind declares its two instances.
#include <QString>

struct KindTexts {
    QString choiceItem;         // its item in the analysis-type dialog
    QString speedTableMissing;  // one of its speed tables cannot be opened
    QString emptyInputOnSaveAs; // a required input is empty when the case is saved under a new name
};
