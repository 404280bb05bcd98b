/*
 * Returns the Chinese message-box captions and error texts, built once and returned by reference.
 */
#include "forms/MessageTexts.h"

const MessageTexts& MessageTexts::chinese() {
    // The three "not written" messages end in a newline, so detail appended after them starts on
    // its own line. `questionCaption` and `closeCaption` are not in Chinese.
    static const MessageTexts texts{
        .errorCaption = "錯誤訊息視窗",
        .warningCaption = "警告訊息視窗",
        .questionCaption = "Warning",
        .closeCaption = "ZEB RAMP",
        .fileMissing = "檔案不存在，無法開啟",
        .fileUnknownType = "檔案格式錯誤，無法開啟",
        .recentEntryUnusable = "檔案格式錯誤或找不到檔案，無法開啟",
        .projectNotWritten = "專案檔無法寫入：\n",
        .reportNotWritten = "報表檔無法寫入，報表畫面不會更新：\n",
        .exportNotWritten = "報表無法輸出到檔案：\n",
        .inputValue = "請輸入數值",
    };
    return texts;
}
