/*
 * Returns the analysis window's text table for the current edition, English or Chinese.
 */
#include "forms/AnalysisWindowTexts.h"

#include "app/Edition.h"

const AnalysisWindowTexts& analysisWindowTexts() {
    return isEnglish() ? analysisWindowTextsEn() : analysisWindowTextsZh();
}
