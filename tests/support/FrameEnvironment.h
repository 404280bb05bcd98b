#pragma once
// What a test needs around a TMainForm: private folders, a display whose mode the test sets (no
// resolution offer at the default 1024 x 768), and prompts answered from a script. Restores the
// Chinese edition afterwards, as tests switch editions.
#include "app/core/Edition.h"
#include "platform/Display.h"
#include "support/Installed.h"
#include "support/RecordingMessages.h"
#include "support/Sandbox.h"

#include <vector>

class FakeDisplay : public platform::DisplayService {
public:
    platform::DisplayMode mode{1024, 768};
    std::vector<platform::DisplayMode> changes;
    std::optional<platform::DisplayMode> current() override { return mode; }
    void change(int width, int height) override { changes.push_back({width, height}); }
};

class FrameEnvironment {
public:
    FrameEnvironment() = default;
    ~FrameEnvironment() { setEdition(Edition::Chinese); }
    FrameEnvironment(const FrameEnvironment&) = delete;
    FrameEnvironment& operator=(const FrameEnvironment&) = delete;

    Sandbox sandbox;
    Installed<FakeDisplay, platform::setDisplay> display;
    platform::ScopedRecordingMessages messages;
};
