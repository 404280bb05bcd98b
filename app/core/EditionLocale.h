#pragma once
// The language and date form of this edition, which hold whatever the user's locale is.
#include <QLocale>
#include <QString>

QLocale editionLocale();
// The short date form of the date picker, and so of the report.
QString editionDateFormat();
// Makes the toolkit's own texts speak the edition's language.
void useEditionLanguage();
