/*
 * Returns the frame window's English or Chinese texts, as isEnglish() decides.
 */
#include "forms/MainFormTexts.h"

#include "app/core/Edition.h"

const MainFormTexts& mainFormTexts() {
    return isEnglish() ? mainFormTextsEn() : mainFormTextsZh();
}
