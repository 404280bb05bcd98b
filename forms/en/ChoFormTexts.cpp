#include "forms/ChoFormTexts.h"

const ChoFormTexts& choFormTextsEn() {
    static const ChoFormTexts texts{
        "Select Type of Junction",
        "",
        {"On-Ramp Junction and Merge Area ", "Off-Ramp Junction and Diverge Area"},
        "OK",
        "Cancel"};
    return texts;
}
