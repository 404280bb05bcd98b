#include "platform/Help.h"

#include "platform/ServiceSlot.h"

#include "platform/Shell.h"

#include <QFileInfo>

namespace platform {
namespace {

// Until a viewer of our own exists, the desktop's viewer opens the file at its start; a missing
// file shows nothing.
class DesktopHelp : public HelpService {
public:
    void show(const QString& helpFile, HelpCommand, int) override {
        if (QFileInfo(helpFile).isFile())
            openWithDefaultApp(helpFile);
    }
};

DesktopHelp desktopHelp;
ServiceSlot<HelpService> slot(desktopHelp);

} // namespace

HelpService& help() {
    return slot.get();
}
void setHelp(HelpService* service) {
    slot.set(service);
}

} // namespace platform
