/*
 * Returns the analysis windows' shared English or Chinese texts, as isEnglish() decides.
 */
#include "forms/AnalysisWindowTexts.h"

#include "app/core/Edition.h"

const AnalysisWindowTexts& analysisWindowTexts() {
    return isEnglish() ? analysisWindowTextsEn() : analysisWindowTextsZh();
}
