/*
 * Returns the English or the Chinese Captions instance, as isEnglish() decides.
 */
#include "forms/ChildFormTexts.h"

#include "app/core/Edition.h"

const Captions& childFormCaptions() {
    return isEnglish() ? childFormCaptionsEn() : childFormCaptionsZh();
}
