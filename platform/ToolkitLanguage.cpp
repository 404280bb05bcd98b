/*
 * One static translator is removed and reloaded at each call, so a second call replaces the
 * language instead of stacking translations.
 */
#include "platform/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

void setToolkitLanguage(const QLocale& language) {
    static QTranslator translator;
    QCoreApplication::removeTranslator(&translator);
    // The desktop's own file dialogs would speak the desktop's language.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    if (language.language() == QLocale::English)
        return;
    // When the load fails, the translator stays removed and the texts stay English.
    if (translator.load(language, "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace platform
