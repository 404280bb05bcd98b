/*
 * Returns the Chinese texts for the analysis window: tab names, status-bar messages, mode-switch
 * menus and help menus, built once in a function-local static.
 */
#include "forms/AnalysisWindowTexts.h"

const AnalysisWindowTexts& AnalysisWindowTexts::chinese() {
    // `&` in the menu texts marks the Qt mnemonic character, so it must stay next to the letter it
    // tags. The close prompt is split into a leading part and a trailing part, which the caller
    // joins around the text it inserts. The three status texts pair with the two mode-change
    // messages.
    static const AnalysisWindowTexts texts{
        .lab_fast = "快速選單",
        .btn_hide = "隱藏",
        .btn_openfile = "顯示基本資料",
        .btn_com = "執行計算",
        .tabVcLos = "V/C值之LOS",
        .tabSpeedLos = "速限與平均速率差距之LOS",
        .tabChart = "流率-速率表",
        .speedGapHeading = "平均速率與速限差距(公里/小時)",
        .statusResolution = "適用最佳解析度：1024*768",
        .statusAutomatic = "目前為[自動模式]，欲改為[手動模式]，請執行[模式切換]-->[手動模式]",
        .statusManual = "[手動模式]：請按[執行計算]鈕進行計算",
        .statusBackToAutomatic = "[自動模式]",
        .toManualMessage = "本檔案已改為手動模式!",
        .toAutomaticMessage = "本檔案已改為自動模式!",
        .MMenu = "模式切換",
        .M_Manual = "手動模式",
        .M_Auto = "自動模式",
        .HMenu = "說明(&H)",
        .HContent = "內容說明(&H)...",
        .HIndex = "&內容索引...",
        .HAbout = "關於(&A)...",
        .shortcutTop = "返回主頁",
        .closePromptBefore = "您要將變更儲存到",
        .closePromptAfter = "嗎？",
    };
    return texts;
}
