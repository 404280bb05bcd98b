#pragma once
// The language and date form of this edition, which hold whatever the user's locale is.
#include "app/core/Edition.h"

#include <QLocale>
#include <QString>

QLocale editionLocale();
// The short date form of the date picker, and so of the report.
QString editionDateFormat(Edition of = edition());
// Makes the toolkit's own texts speak the edition's language.
void useEditionLanguage();
