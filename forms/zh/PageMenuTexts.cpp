/*
 * Chinese captions for the page menu's back, forward and select-all items.
 */
#include "forms/PageMenuTexts.h"

const PageMenuTexts& PageMenuTexts::chinese() {
    static const PageMenuTexts texts{
        .back = "前一頁", .forward = "後一頁", .selectAll = "全選(&A)"};
    return texts;
}
