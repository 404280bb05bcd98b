/*
 * Returns the Chinese caption and title for the sketch window.
 */
#include "forms/GraFormTexts.h"

const GraFormTexts& GraFormTexts::chinese() {
    static const GraFormTexts texts{.caption = "路段示意圖", .title = "進口匝道路段圖示"};
    return texts;
}
