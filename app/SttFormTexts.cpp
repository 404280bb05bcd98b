/*
 * Returns the start dialog's text table for the current edition, English or Chinese.
 */
#include "forms/SttFormTexts.h"

#include "app/Edition.h"

const SttFormTexts& sttFormTexts() {
    return isEnglish() ? sttFormTextsEn() : sttFormTextsZh();
}
