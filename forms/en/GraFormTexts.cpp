#include "forms/GraFormTexts.h"

const GraFormTexts& graFormTextsEn() {
    static const GraFormTexts texts{"Roadway Sketch", "Roadway Sketch"};
    return texts;
}
