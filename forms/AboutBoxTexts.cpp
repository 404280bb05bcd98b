/*
 * Returns the English or the Chinese about-box texts, as isEnglish() decides.
 */
#include "forms/AboutBoxTexts.h"

#include "app/core/Edition.h"

const AboutBoxTexts& aboutBoxTexts() {
    return isEnglish() ? aboutBoxTextsEn() : aboutBoxTextsZh();
}
