/*
 * Chinese texts for the off-ramp kind: its choice item and two message texts.
 */
#include "forms/OffRampKindTexts.h"

const KindTexts& OffRampKindTexts::chinese() {
    static const KindTexts texts{
        .choiceItem = "出口匝道分流路段",
        .speedTableMissing = "找不到相關ini檔",
        .emptyInputOnSaveAs = "請輸入數值",
    };
    return texts;
}
