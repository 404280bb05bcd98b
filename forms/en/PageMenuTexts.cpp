/*
 * Returns the English page navigation and select-all menu texts; the `&` in "Select All(&A)" marks
 * the Qt keyboard mnemonic.
 */
#include "forms/PageMenuTexts.h"

const PageMenuTexts& PageMenuTexts::english() {
    static const PageMenuTexts texts{
        .back = "Pre-Page", .forward = "Next-Page", .selectAll = "Select All(&A)"};
    return texts;
}
