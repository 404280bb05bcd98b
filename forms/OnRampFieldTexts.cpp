/*
 * Returns the on-ramp edits' messages for the edition that isEnglish() selects.
 */
#include "forms/OnRampFieldTexts.h"

#include "app/core/Edition.h"

const OnRampFieldTexts& onRampFieldTexts() {
    return isEnglish() ? onRampFieldTextsEn() : onRampFieldTextsZh();
}
