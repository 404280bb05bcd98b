#include "app/core/EditionLocale.h"

#include "app/core/Edition.h"
#include "platform/toolkit_language.h"

QLocale editionLocale() {
    return isEnglish() ? QLocale(QLocale::English, QLocale::UnitedStates)
                       : QLocale(QLocale::Chinese, QLocale::Taiwan);
}

QString editionDateFormat() {
    return isEnglish() ? "M/d/yyyy" : "yyyy/M/d";
}

void useEditionLanguage() {
    platform::setToolkitLanguage(editionLocale());
}
