/*
 * Builds a new case; the English edition sets ravalue to 40 and Lv to 1.0.
 */
#include "offramp/core/OffRampCase.h"

OffRampCase OffRampCase::newCase(Edition of) {
    OffRampCase c;
    if (of == Edition::English) {
        c.edt_ravalue = "40";
        c.edt_Lv = "1.0";
    }
    return c;
}
