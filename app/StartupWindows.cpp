/*
 * Builds the four start-up dialogs as children of the frame and ties their callbacks to the
 * frame's file commands and to the creation of analysis windows.
 */
#include "app/StartupWindows.h"

#include "app/Main.h"
#include "onramp/ChildForm.h"

StartupWindows::StartupWindows(TMainForm& frame)
    : about(&frame), choice(&frame), start(&frame), sketch(&frame) {
    start.fileNew = [&frame] { frame.FileNew(); };
    start.fileOpen = [&frame] { frame.FileOpen(); };
    start.openProject = [&frame](const QString& path) { return frame.OpenProjectFile(path); };
    // Only kind 0 makes a window: a TChiForm handed to the frame. Any other kind returns nullptr.
    choice.createAnalysisWindow = [&frame](int kind) -> QWidget* {
        if (kind != 0)
            return nullptr;
        auto* window = new TChiForm;
        frame.AddAnalysisWindow(window);
        return window;
    };
    choice.nameWindow = [](QWidget* window, const QString& name) {
        // The cast treats the widget as an AnalysisWindow, so it must come from
        // createAnalysisWindow.
        static_cast<AnalysisWindow*>(window)->display_name = name;
    };
}
