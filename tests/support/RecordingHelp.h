/*
 * Keeps each request, in call order, with its file, command and context id, for a test to compare.
 */
#pragma once
// Help requests recorded instead of opening a viewer.
#include "platform/Help.h"
#include "support/Installed.h"

#include <vector>

namespace platform {

class RecordingHelp : public HelpService {
public:
    struct Request {
        QString helpFile;
        HelpCommand command;
        int contextId;
    };
    std::vector<Request> requests;
    // Nothing is shown.
    void show(const QString& helpFile, HelpCommand command, int contextId) override {
        requests.push_back({helpFile, command, contextId});
    }
};

using ScopedRecordingHelp = Installed<RecordingHelp, setHelp>;

} // namespace platform
