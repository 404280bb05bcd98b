#include "forms/AboutBoxTexts.h"

const AboutBoxTexts& aboutBoxTextsZh() {
    static const AboutBoxTexts texts{
        "ZEB研究院", "Tessaro 匝道路段分析",
        169,         "本軟體受著作權法保護，未經授權不得複製、散布或修改。",
        "更新記錄",  "2007/12/18 PELQ2006 -第3版 版面更新"};
    return texts;
}
