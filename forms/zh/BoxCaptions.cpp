/*
 * Returns the Chinese captions for the four group boxes, built once and returned by reference.
 */
#include "forms/BoxCaptions.h"

const BoxCaptions& BoxCaptions::chinese() {
    static const BoxCaptions captions{
        .siteDescription = "基本資料設定",
        .geometry = "幾何設計",
        .designLevel = "設計服務水準",
        .results = "分析結果",
    };
    return captions;
}
