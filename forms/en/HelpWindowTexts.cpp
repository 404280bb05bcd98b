/*
 * Defines the English help window captions, built once on the first call.
 */
#include "forms/HelpWindowTexts.h"

const HelpWindowTexts& HelpWindowTexts::english() {
    static const HelpWindowTexts texts{
        .contents = "Contents", .index = "Index", .keyword = "Type in the keyword to find:"};
    return texts;
}
