#include "platform/shell.h"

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
ShellService* current = &desktopShell;

} // namespace

ShellService& shell() {
    return *current;
}
void setShell(ShellService* service) {
    current = service ? service : &desktopShell;
}

} // namespace platform
