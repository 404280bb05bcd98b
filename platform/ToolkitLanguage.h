#pragma once
// The language of the toolkit's own texts: standard buttons, file and print dialogs, window menus.
#include <QLocale>

namespace platform {

// Those texts follow the given language, never the user's locale. English is the toolkit's own
// language and needs no translation; a language whose translation is missing stays English.
void setToolkitLanguage(const QLocale& language);

} // namespace platform
