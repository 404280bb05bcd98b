/*
 * Returns the English on-ramp kind texts; `choiceItem` ends with a trailing space that the
 * off-ramp version lacks.
 */
#include "forms/OnRampKindTexts.h"

const KindTexts& OnRampKindTexts::english() {
    static const KindTexts texts{
        .choiceItem = "On-Ramp Junction and Merge Area ",
        .speedTableMissing = "Can't find relative ini File!",
        .emptyInputOnSaveAs = "Please enter value!",
    };
    return texts;
}
