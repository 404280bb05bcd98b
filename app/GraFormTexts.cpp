/*
 * Returns the sketch dialog's text table for the current edition, English or Chinese.
 */
#include "forms/GraFormTexts.h"

#include "app/Edition.h"

const GraFormTexts& graFormTexts() {
    return isEnglish() ? graFormTextsEn() : graFormTextsZh();
}
