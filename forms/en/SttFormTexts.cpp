/*
 * Returns the English start-form texts; `items` holds two choices, and their order is the order
 * callers see.
 */
#include "forms/SttFormTexts.h"

const SttFormTexts& SttFormTexts::english() {
    static const SttFormTexts texts{
        .caption = "ZEB-Tessaro",
        .items = {"Creative New Project", "Open Project"},
        .browseItem = "File...",
        .ok = "OK",
        .cancel = "Cancel",
    };
    return texts;
}
