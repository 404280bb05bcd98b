/*
 * Returns the about box's text table for the current edition, English or Chinese.
 */
#include "forms/AboutBoxTexts.h"

#include "app/Edition.h"

const AboutBoxTexts& aboutBoxTexts() {
    return isEnglish() ? aboutBoxTextsEn() : aboutBoxTextsZh();
}
