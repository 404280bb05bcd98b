/*
 * Returns the analysis-type dialog's text table for the current edition, English or Chinese.
 */
#include "forms/ChoFormTexts.h"

#include "app/Edition.h"

const ChoFormTexts& choFormTexts() {
    return isEnglish() ? choFormTextsEn() : choFormTextsZh();
}
