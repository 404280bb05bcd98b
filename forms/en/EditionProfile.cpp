/*
 * Sets the English edition's profile. Of its nine flags only crossChecksFlows is true, and
 * levelTabsName is "page_los". hasCompareWindow is false, which agrees with the comparison window
 * being Chinese-only.
 */
#include "forms/EditionProfile.h"

const EditionProfile& EditionProfile::english() {
    static const EditionProfile profile{
        .hasCompareWindow = false,
        .hasNewItem = false,
        .hasPrintSetupItem = false,
        .hasWindowList = false,
        .offersDisplayMode = false,
        .closePromptNamesTheCase = false,
        .crossChecksFlows = true,
        .listsHaveHelp = false,
        .labelsLevelDigit = false,
        .levelTabsName = "page_los",
    };
    return profile;
}
