#include "forms/SttFormTexts.h"

const SttFormTexts& sttFormTextsEn() {
    static const SttFormTexts texts{
        "ZEB-Tessaro", {"Creative New Project", "Open Project"}, "File...", "OK", "Cancel"};
    return texts;
}
