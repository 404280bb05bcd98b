/*
 * Returns the En captions when isEnglish holds, else the Zh captions.
 */
#include "forms/ChildFormTexts.h"

#include "app/Edition.h"

const Captions& childFormCaptions() {
    return isEnglish() ? childFormCaptionsEn() : childFormCaptionsZh();
}
