#pragma once
// A frame with the program's data files in its working folder, a fixed clock, the start-up
// dialogs, and analysis windows opened on request.
#include "app/ui/AboutForm.h"
#include "app/ui/Graph.h"
#include "app/ui/Main.h"
#include "support/FixedClock.h"
#include "support/FrameEnvironment.h"
#include "support/RecordingFileDialogs.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class AnalysisWindow;

class FrameFixture : public testing::Test {
public:
    static const QDateTime kNow;

protected:
    void SetUp() override;
    void TearDown() override;

    void start(Edition e = Edition::Chinese);
    // A new window of the kind as the analysis-type dialog makes it, named as that dialog names it.
    template <class Window> Window* openWindow(const QString& name) {
        auto* window = new Window;
        addWindow(window, name);
        return window;
    }
    // The same, maximised in a frame of the given size and laid out.
    template <class Window> Window* openWindowAtFrameSize(QSize size) {
        auto* window = new Window;
        addAtFrameSize(window, size);
        return window;
    }
    void addWindow(AnalysisWindow* window, const QString& name);
    // Adds the window as RAMP1, maximised in a frame of the given size, and waits for its layout.
    void addAtFrameSize(AnalysisWindow* window, QSize frameSize);
    void waitUntilLaidOut(QWidget* window, QSize frameSize);
    // The frame active, with no box or beep recorded yet.
    void activateFrame();
    bool closeWindow(QWidget* window);
    // Closes the window, answering its close prompt; none is expected without an answer. True
    // when the window closed.
    bool closeAnswering(QWidget* window, std::optional<platform::Answer> answer,
                        const QString& prompt);

    // FileOpen on a file that is no case: no window, the start dialog told no, the recent list
    // unchanged, the file untouched, and the edition's error box.
    void expectOpenRefused(const QString& path);

    FrameEnvironment env_;
    ScopedFixedClock clock_{kNow};
    // No test opens a real file dialog; unscripted ones are cancelled.
    platform::ScopedRecordingFileDialogs dialogs_;
    std::unique_ptr<TMainForm> frame_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<TGraForm> sketch_;
};
