/*
 * Returns the Chinese about-box texts, built once; `commentsWidth` is a number among the strings,
 * used as given.
 */
#include "forms/AboutBoxTexts.h"

const AboutBoxTexts& AboutBoxTexts::chinese() {
    static const AboutBoxTexts texts{
        .productName = "ZEB研究院",
        .version = "Tessaro 匝道路段分析",
        .commentsWidth = 169,
        .legalNotice = "本軟體受著作權法保護，未經授權不得複製、散布或修改。",
        .updateCaption = "更新記錄",
        .updateRecord = "2007/12/18 PELQ2006 -第3版 版面更新",
    };
    return texts;
}
