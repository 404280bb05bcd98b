/*
 * Returns the Chinese caption, group title and button texts for the section-choice dialog.
 */
#include "forms/ChoFormTexts.h"

const ChoFormTexts& ChoFormTexts::chinese() {
    static const ChoFormTexts texts{
        .caption = "分析路段選擇",
        .groupCaption = "分析路段",
        .ok = "確定",
        .cancel = "放棄",
    };
    return texts;
}
