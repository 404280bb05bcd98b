/*
 * Defines the English analysis-type dialog texts; the empty groupCaption leaves the group without
 * a caption.
 */
#include "forms/ChoFormTexts.h"

const ChoFormTexts& ChoFormTexts::english() {
    static const ChoFormTexts texts{
        .caption = "Select Type of Junction",
        .groupCaption = "",
        .ok = "OK",
        .cancel = "Cancel",
    };
    return texts;
}
