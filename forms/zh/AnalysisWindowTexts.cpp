#include "forms/AnalysisWindowTexts.h"

const AnalysisWindowTexts& analysisWindowTextsZh() {
    static const AnalysisWindowTexts texts{
        "快速選單",
        "隱藏",
        "顯示基本資料",
        "執行計算",
        "V/C值之LOS",
        "速限與平均速率差距之LOS",
        "流率-速率表",
        "平均速率與速限差距(公里/小時)",
        "適用最佳解析度：1024*768",
        "目前為[自動模式]，欲改為[手動模式]，請執行[模式切換]-->[手動模式]",
        "[手動模式]：請按[執行計算]鈕進行計算",
        "[自動模式]",
        "本檔案已改為手動模式!",
        "本檔案已改為自動模式!",
        "模式切換",
        "手動模式",
        "自動模式",
        "說明(&H)",
        "內容說明(&H)...",
        "&內容索引...",
        "關於(&A)...",
        "基本資料設定",
        "設計服務水準",
        "返回主頁",
        "您要將變更儲存到",
        "嗎？",
        true,
    };
    return texts;
}
