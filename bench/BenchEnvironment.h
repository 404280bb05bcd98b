#pragma once
// What a window benchmark runs in, made before the application: private folders in a temporary
// folder with the program's data files as the working folder and the report pictures installed, a
// 1024 x 768 display (no resolution offer) and every prompt answered with its first button, so
// that no run waits for a person.
#include "platform/Display.h"
#include "platform/Messages.h"

#include <QTemporaryDir>

class BenchEnvironment {
public:
    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

private:
    class FixedDisplay : public platform::DisplayService {
    public:
        std::optional<platform::DisplayMode> current() override {
            return platform::DisplayMode{1024, 768};
        }
        void change(int, int) override {}
    };
    class FirstButton : public platform::MessageService {
    public:
        platform::Answer messageBox(const QString&, const QString&, platform::Icon,
                                    platform::Buttons buttons) override;
        void beep(platform::Beep) override {}
    };

    QTemporaryDir home_;
    FixedDisplay display_;
    FirstButton messages_;
};
