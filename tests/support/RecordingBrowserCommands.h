#pragma once
// Browser commands recorded instead of opening print and file dialogs.
#include "platform/Browser.h"
#include "support/Installed.h"

#include <utility>
#include <vector>

namespace platform {

class RecordingBrowserCommands : public BrowserCommandService {
public:
    std::vector<std::pair<Browser*, BrowserCommand>> sent;
    void run(Browser& browser, BrowserCommand command) override {
        sent.emplace_back(&browser, command);
    }
};

using ScopedRecordingBrowserCommands = Installed<RecordingBrowserCommands, setBrowserCommands>;

} // namespace platform
