/*
 * Returns the start dialog's English or Chinese texts, as isEnglish() decides.
 */
#include "forms/SttFormTexts.h"

#include "app/core/Edition.h"

const SttFormTexts& sttFormTexts() {
    return isEnglish() ? sttFormTextsEn() : sttFormTextsZh();
}
