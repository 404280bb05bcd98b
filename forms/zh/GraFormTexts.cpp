#include "forms/GraFormTexts.h"

const GraFormTexts& graFormTextsZh() {
    static const GraFormTexts texts{"路段示意圖", "進口匝道路段圖示"};
    return texts;
}
