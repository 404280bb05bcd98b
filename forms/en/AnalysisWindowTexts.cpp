#include "forms/AnalysisWindowTexts.h"

const AnalysisWindowTexts& analysisWindowTextsEn() {
    static const AnalysisWindowTexts texts{
        "Shortcut",
        "Hide",
        "Show",
        "Calculate",
        "V/C LOS",
        "Speed Limit minus Speed LOS",
        "Flow-Speed Diagram",
        "Speed Limit minus Speed(km/h)",
        "Best viewed with 1024*768 resolution",
        "[Automatic Mode]",
        "[Manual Mode]：Click [Calculate]button to calculate!",
        "[AUTOMATIC]",
        "Mode has been changed to MANUAL mode!",
        "Mode has been changed to AUTOMATIC mode!",
        "Manual/Automatic Change",
        "Manual Mode",
        "Automatic Mode",
        "Help(&H)",
        "Contents(&H)...",
        "&Index...",
        "About(&A)...",
        "Basic Data",
        "Design LOS",
        "Top",
        "The file has changed. Save Changes？",
        "",
        false,
    };
    return texts;
}
