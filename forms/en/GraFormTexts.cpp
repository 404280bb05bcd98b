/*
 * Defines the English sketch window texts; caption and title start out identical.
 */
#include "forms/GraFormTexts.h"

const GraFormTexts& GraFormTexts::english() {
    static const GraFormTexts texts{.caption = "Roadway Sketch", .title = "Roadway Sketch"};
    return texts;
}
