/*
 * Chinese verdict sentences comparing the analysed level with the design level: worse, better or
 * matching.
 */
#include "forms/VerdictTexts.h"

const VerdictTexts& VerdictTexts::chinese() {
    static const VerdictTexts texts{
        .worseThanDesign = "分析結果不能滿足設計服務水準，建議可增加車道數。",
        .betterThanDesign = "分析結果優於設計服務水準。",
        .fitsDesign = "分析結果符合設計服務水準。",
    };
    return texts;
}
