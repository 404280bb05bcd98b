#pragma once
// Hands a file or an address to the program the desktop registered for it. Replaceable, so that
// tests record what would have been opened instead of starting programs.
#include <QString>

namespace platform {

class ShellService {
public:
    virtual ~ShellService() = default;
    // A path or an address; failures are not reported, as nobody asks for the result.
    virtual void openWithDefaultApp(const QString& target) = 0;
};

// The service in use; the desktop's unless a test installed another.
ShellService& shell();
// Installs a service (nullptr restores the desktop's). The caller keeps ownership.
void setShell(ShellService* service);

inline void openWithDefaultApp(const QString& target) {
    shell().openWithDefaultApp(target);
}

} // namespace platform
