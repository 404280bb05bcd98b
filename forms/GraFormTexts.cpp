/*
 * Returns the sketch window's English or Chinese texts, as isEnglish() decides.
 */
#include "forms/GraFormTexts.h"

#include "app/core/Edition.h"

const GraFormTexts& graFormTexts() {
    return isEnglish() ? graFormTextsEn() : graFormTextsZh();
}
