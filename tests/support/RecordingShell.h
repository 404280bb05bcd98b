#pragma once
// Targets recorded instead of starting programs.
#include "platform/Shell.h"
#include "support/Installed.h"

#include <vector>

namespace platform {

class RecordingShell : public ShellService {
public:
    std::vector<QString> opened;
    void openWithDefaultApp(const QString& target) override { opened.push_back(target); }
};

using ScopedRecordingShell = Installed<RecordingShell, setShell>;

} // namespace platform
