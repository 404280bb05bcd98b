/*
 * Chinese captions for SttForm: two project choices, a browse item, and confirm and cancel.
 */
#include "forms/SttFormTexts.h"

const SttFormTexts& SttFormTexts::chinese() {
    static const SttFormTexts texts{
        .caption = "Tessaro",
        .items = {"開啟新專案", "開啟舊專案"},
        .browseItem = "瀏覽檔案...",
        .ok = "確定",
        .cancel = "放棄",
    };
    return texts;
}
