#pragma once
// The help file: its contents, its index, or the topic of a context id. Replaceable, so that tests
// record the requests instead of opening a viewer.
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

} // namespace platform
