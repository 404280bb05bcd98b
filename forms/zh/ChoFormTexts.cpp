#include "forms/ChoFormTexts.h"

const ChoFormTexts& choFormTextsZh() {
    static const ChoFormTexts texts{
        "分析路段選擇", "分析路段", {"進口匝道匯流路段", "出口匝道分流路段"}, "確定", "放棄"};
    return texts;
}
