#include "platform/Shell.h"

#include "platform/ServiceSlot.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace platform {
namespace {

class DesktopShell : public ShellService {
public:
    void openWithDefaultApp(const QString& target) override {
        // An address keeps its scheme; anything else is a file, relative to the working folder.
        QDesktopServices::openUrl(
            QUrl::fromUserInput(target, QDir::currentPath(), QUrl::AssumeLocalFile));
    }
};

DesktopShell desktopShell;
ServiceSlot<ShellService> slot(desktopShell);

} // namespace

ShellService& shell() {
    return slot.get();
}
void setShell(ShellService* service) {
    slot.set(service);
}

} // namespace platform
