/*
 * Turns the current edition's profile into a locale, a date format and the toolkit's language.
 */
#include "app/core/EditionLocale.h"

#include "app/core/Edition.h"
#include "app/core/EditionProfile.h"
#include "platform/ToolkitLanguage.h"

QLocale editionLocale() {
    const EditionProfile& profile = forEdition<EditionProfile>();
    return QLocale(profile.language, profile.territory);
}

QString editionDateFormat(Edition of) {
    return forEdition<EditionProfile>(of).dateFormat;
}

void useEditionLanguage() {
    // Reads the current edition, so it takes effect only after setEdition has run.
    platform::setToolkitLanguage(editionLocale());
}
