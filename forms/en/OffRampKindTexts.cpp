/*
 * Returns the English texts for the off-ramp analysis kind, built once on first call and shared by
 * reference.
 */
#include "forms/OffRampKindTexts.h"

const KindTexts& OffRampKindTexts::english() {
    static const KindTexts texts{
        .choiceItem = "Off-Ramp Junction and Diverge Area",
        .speedTableMissing = "Can't find relative ini file!",
        .emptyInputOnSaveAs = "Please input value!",
    };
    return texts;
}
