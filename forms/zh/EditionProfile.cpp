/*
 * Returns the Chinese edition's feature switches, built once and returned by reference.
 */
#include "forms/EditionProfile.h"

const EditionProfile& EditionProfile::chinese() {
    // All switches are on except `crossChecksFlows`. `levelTabsName` holds a widget name, so it
    // must match the name of the tab control it refers to.
    static const EditionProfile profile{
        .hasCompareWindow = true,
        .hasNewItem = true,
        .hasPrintSetupItem = true,
        .hasWindowList = true,
        .offersDisplayMode = true,
        .closePromptNamesTheCase = true,
        .crossChecksFlows = false,
        .listsHaveHelp = true,
        .labelsLevelDigit = true,
        .levelTabsName = "page_los1",
    };
    return profile;
}
