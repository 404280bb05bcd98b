/*
 * Returns the analysis-type dialog's English or Chinese texts, as isEnglish() decides.
 */
#include "forms/ChoFormTexts.h"

#include "app/core/Edition.h"

const ChoFormTexts& choFormTexts() {
    return isEnglish() ? choFormTextsEn() : choFormTextsZh();
}
