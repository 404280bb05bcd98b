/*
 * Defines the two editions' feature switches, object names, locale and date format as
 * function-local statics, built once on first call. The English edition turns off the compare
 * window, the New and Print Setup items, the window list and the display-mode offer, and it alone
 * cross-checks flows. The two editions also differ in the object names and date patterns they use.
 */
#include "app/core/EditionProfile.h"

const EditionProfile& EditionProfile::chinese() {
    // Designated initializers must follow the field order of EditionProfile.
    static const EditionProfile profile{
        .hasCompareWindow = true,
        .hasNewItem = true,
        .hasPrintSetupItem = true,
        .hasWindowList = true,
        .offersDisplayMode = true,
        .closePromptNamesTheCase = true,
        .crossChecksFlows = false,
        .labelsLevelDigit = true,
        .levelTabsName = "page_los1",
        .exportItemName = "FileoOutItem",
        .previewItemName = "FilePreview",
        .language = QLocale::Chinese,
        .territory = QLocale::Taiwan,
        .dateFormat = "yyyy/M/d",
    };
    return profile;
}

const EditionProfile& EditionProfile::english() {
    static const EditionProfile profile{
        .hasCompareWindow = false,
        .hasNewItem = false,
        .hasPrintSetupItem = false,
        .hasWindowList = false,
        .offersDisplayMode = false,
        .closePromptNamesTheCase = false,
        .crossChecksFlows = true,
        .labelsLevelDigit = false,
        .levelTabsName = "page_los",
        .exportItemName = "FileOutItem",
        .previewItemName = "FilePreviewItem",
        .language = QLocale::English,
        .territory = QLocale::UnitedStates,
        .dateFormat = "M/d/yyyy",
    };
    return profile;
}
