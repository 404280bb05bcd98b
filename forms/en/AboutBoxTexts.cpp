/*
 * Defines the English about-box texts, including its commentsWidth value.
 */
#include "forms/AboutBoxTexts.h"

const AboutBoxTexts& AboutBoxTexts::english() {
    // A function-local static is built once on the first call, with thread-safe initialization,
    // and it lives until the program ends.
    static const AboutBoxTexts texts{
        .productName = "ZEB Institute",
        .version = "Tessaro Ramp Junction Analysis",
        .commentsWidth = 177,
        .legalNotice = "Protected by copyright. Do not copy or distribute without permission.",
        .updateCaption = "Update Record",
        .updateRecord = "2007/12/18 PELQ2006 - English version1",
    };
    return texts;
}
