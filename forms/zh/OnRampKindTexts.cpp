/*
 * Chinese texts for the on-ramp kind: its choice item and two message texts.
 */
#include "forms/OnRampKindTexts.h"

const KindTexts& OnRampKindTexts::chinese() {
    static const KindTexts texts{
        .choiceItem = "進口匝道匯流路段",
        .speedTableMissing = "找不到相關ini檔",
        .emptyInputOnSaveAs = "請輸入數值",
    };
    return texts;
}
