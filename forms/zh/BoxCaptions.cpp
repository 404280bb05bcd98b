#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::chinese() {
    static const BoxCaptions captions{
        .siteDescription = "基本資料設定",
        .geometry = "幾何設計",
        .mergeFlows = "併入點之流率資料",
        .designLevel = "設計服務水準",
        .innerFlow = "主線內車道流率比例",
        .results = "分析結果",
    };
    return captions;
}
