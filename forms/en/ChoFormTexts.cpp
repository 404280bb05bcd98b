#include "forms/ChoFormTexts.h"

const ChoFormTexts& ChoFormTexts::english() {
    static const ChoFormTexts texts{
        .caption = "Select Type of Junction",
        .groupCaption = "",
        .items = {"On-Ramp Junction and Merge Area ", "Off-Ramp Junction and Diverge Area"},
        .ok = "OK",
        .cancel = "Cancel",
    };
    return texts;
}
