#pragma once
// The display mode: read it, and change it for this session only.
#include <optional>

namespace platform {

struct DisplayMode {
    int width;
    int height;
};

class DisplayService {
public:
    virtual ~DisplayService() = default;
    virtual std::optional<DisplayMode> current() = 0;
    // Asks for the size; whether it worked is not reported.
    virtual void change(int width, int height) = 0;
};

DisplayService& display();
// Installs a service (nullptr restores the real one). The caller keeps ownership.
void setDisplay(DisplayService* service);

} // namespace platform
