#include "forms/ChoFormTexts.h"

const ChoFormTexts& ChoFormTexts::chinese() {
    static const ChoFormTexts texts{
        .caption = "分析路段選擇",
        .groupCaption = "分析路段",
        .items = {"進口匝道匯流路段", "出口匝道分流路段"},
        .ok = "確定",
        .cancel = "放棄",
    };
    return texts;
}
