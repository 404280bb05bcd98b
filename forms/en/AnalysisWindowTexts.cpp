/*
 * Defines the English texts that both analysis windows share, built once on the first call to
 * english().
 */
#include "forms/AnalysisWindowTexts.h"

const AnalysisWindowTexts& AnalysisWindowTexts::english() {
    // Members left out, cbo_lev2 and the site-description ControlTexts, become empty strings
    // through aggregate initialization. The close prompt is before + display name + after, so with
    // an empty after the prompt ends at the display name. In Qt captions, "&" marks the mnemonic
    // letter.
    static const AnalysisWindowTexts texts{
        .lab_fast = "Shortcut",
        .btn_hide = "Hide",
        .btn_openfile = "Show",
        .btn_com = "Calculate",
        .tabVcLos = "V/C LOS",
        .tabSpeedLos = "Speed Limit minus Speed LOS",
        .tabChart = "Flow-Speed Diagram",
        .speedGapHeading = "Speed Limit minus Speed(km/h)",
        .statusResolution = "Best viewed with 1024*768 resolution",
        .statusAutomatic = "[Automatic Mode]",
        .statusManual = "[Manual Mode]：Click [Calculate]button to calculate!",
        .statusBackToAutomatic = "[AUTOMATIC]",
        .toManualMessage = "Mode has been changed to MANUAL mode!",
        .toAutomaticMessage = "Mode has been changed to AUTOMATIC mode!",
        .MMenu = "Manual/Automatic Change",
        .M_Manual = "Manual Mode",
        .M_Auto = "Automatic Mode",
        .HMenu = "Help(&H)",
        .HContent = "Contents(&H)...",
        .HIndex = "&Index...",
        .HAbout = "About(&A)...",
        .shortcutTop = "Top",
        .closePromptBefore = "The file has changed. Save Changes？",
        .closePromptAfter = "",
    };
    return texts;
}
