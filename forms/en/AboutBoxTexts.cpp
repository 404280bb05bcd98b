#include "forms/AboutBoxTexts.h"

const AboutBoxTexts& aboutBoxTextsEn() {
    static const AboutBoxTexts texts{
        "ZEB Institute",
        "Tessaro Ramp Junction Analysis",
        177,
        "Protected by copyright. Do not copy or distribute without permission.",
        "Update Record",
        "2007/12/18 PELQ2006 - English version1"};
    return texts;
}
