#include "forms/SttFormTexts.h"

const SttFormTexts& sttFormTextsZh() {
    static const SttFormTexts texts{
        "Tessaro", {"開啟新專案", "開啟舊專案"}, "瀏覽檔案...", "確定", "放棄"};
    return texts;
}
