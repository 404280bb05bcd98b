/*
 * Sets an up-down from text: a whole number at scale 0, else the decimal times scale, rounded up
 * ("0.9" at 100 gives 90).
 */
#include "app/ui/CaseControls.h"

#include "platform/Numbers.h"
#include "platform/UpDown.h"

void positionUpDown(platform::UpDown* upDown, const QString& text, int scale) {
    upDown->setPosition(scale ? int(platform::decimalCeiling(text, scale))
                              : platform::textToInt(text));
}
