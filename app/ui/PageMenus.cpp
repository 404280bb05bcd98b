/*
 * Builds the right-button menus for report, comparison and browsing pages, each from two lists
 * that pair a page action with a caption in the current edition's words. Every menu takes copy and
 * select all from one helper, so copy is worded as in the frame's Edit menu.
 */
#include "app/ui/PageMenus.h"

#include "app/core/Edition.h"
#include "forms/MainFormTexts.h"
#include "forms/PageMenuTexts.h"

using platform::PageAction;
using platform::PageMenuItem;

namespace {

// Copy in the words of the frame's Edit menu, then select all.
std::vector<PageMenuItem> selectionItems() {
    return {{PageAction::Copy, forEdition<MainFormTexts>().EditCopyItem.caption},
            {PageAction::SelectAll, forEdition<PageMenuTexts>().selectAll}};
}

} // namespace

platform::PageMenu reportPageMenu() {
    const MainFormTexts& frame = forEdition<MainFormTexts>();
    return {selectionItems(),
            {{PageAction::SaveAs, frame.FileoOutItem.caption},
             {PageAction::PrintPreview, frame.FilePreview.caption},
             {PageAction::Print, frame.FilePrintItem.caption}}};
}

platform::PageMenu comparisonPageMenu() {
    return {selectionItems(),
            {{PageAction::Print, forEdition<MainFormTexts>().FilePrintItem.caption}}};
}

platform::PageMenu browsingPageMenu() {
    const PageMenuTexts& texts = forEdition<PageMenuTexts>();
    // Here back and forward come first and the selection items second, the reverse of the report
    // and comparison menus.
    return {{{PageAction::Back, texts.back}, {PageAction::Forward, texts.forward}},
            selectionItems()};
}
