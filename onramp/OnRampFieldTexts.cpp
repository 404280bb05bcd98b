/*
 * Returns the En field texts when isEnglish holds, else the Zh ones.
 */
#include "forms/OnRampFieldTexts.h"

#include "app/Edition.h"

const OnRampFieldTexts& onRampFieldTexts() {
    return isEnglish() ? onRampFieldTextsEn() : onRampFieldTextsZh();
}
