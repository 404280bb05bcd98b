/*
 * Returns the three English recommendation sentences, one for each comparison of the computed LOS
 * with the design LOS.
 */
#include "forms/VerdictTexts.h"

const VerdictTexts& VerdictTexts::english() {
    static const VerdictTexts texts{
        .worseThanDesign = "Recommandation:Result can't fit LOS. Suggest to increase lanes.",
        .betterThanDesign = "Recommandation:Result is better than design LOS.",
        .fitsDesign = "Recommandation:Result fits design LOS.",
    };
    return texts;
}
