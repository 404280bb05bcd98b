#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::chinese() {
    static const BoxCaptions captions{
        .siteDescription = "基本資料設定",
        .geometry = "幾何設計",
        .mergeFlows = "併入點之流率資料",
        .designLevel = "設計服務水準",
        .innerFlow = "主線內車道流率比例",
        .results = "分析結果",
        .divergeFlows = "分流區上游之流率資料",
        .parameters = "相關參數",
        .checkPoint = "檢核點流率分析",
        .revise = "調整基本狀況下之對等流率",
    };
    return captions;
}
