#pragma once
// The help file: its contents, its index, or the topic of a context id, shown in the help window.
// Replaceable, so that tests record the requests instead of opening the window.
#include "platform/HelpWindow.h"

#include <QString>

namespace platform {

enum class HelpCommand { Contents, Index, Context };

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void show(const QString& helpFile, HelpCommand command, int contextId = 0) = 0;
};

HelpService& help();
// Installs a service (nullptr restores the real one). The caller keeps ownership.
void setHelp(HelpService* service);

// The names the real service's window gives its panes; before the first request.
void setHelpPaneNames(const HelpPaneNames& names);
// The real service's window, one for every request; nullptr until a file was shown.
HelpWindow* helpWindow();

// The real service reads the file and makes its panes while the program goes on; the window shows
// the newest request once they are ready. True until then.
bool helpReading();
// The real service as at the program's start: a reading under way stops, the window goes, and no
// file counts as read or refused. At the program's end, and between tests.
void endHelp();

// The help reader that the real service runs; tests give one that stalls. Empty: the one beside
// the program.
void setHelpReader(const QString& reader);

} // namespace platform
