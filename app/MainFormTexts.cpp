/*
 * Returns the main frame's text table for the current edition, English or Chinese.
 */
#include "forms/MainFormTexts.h"

#include "app/Edition.h"

const MainFormTexts& mainFormTexts() {
    return isEnglish() ? mainFormTextsEn() : mainFormTextsZh();
}
