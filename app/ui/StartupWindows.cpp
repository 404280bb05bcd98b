/*
 * Creates the about, choice, start and sketch dialogs as children of the frame, and ties the start
 * and choice dialogs' callbacks to the frame's file commands and its analysis windows.
 */
#include "app/ui/StartupWindows.h"

#include "app/ui/AnalysisWindow.h"
#include "app/ui/AnalysisWindowFactory.h"
#include "app/ui/Main.h"

StartupWindows::StartupWindows(TMainForm& frame)
    : about(&frame), choice(&frame), start(&frame), sketch(&frame) {
    start.fileNew = [&frame] { frame.FileNew(); };
    start.fileOpen = [&frame] { frame.FileOpen(); };
    start.openProject = [&frame](const QString& path) { return frame.OpenProjectFile(path); };
    // A kind that newAnalysisWindow does not build gives nullptr, and nothing is added to the
    // frame.
    choice.createAnalysisWindow = [&frame](int kind) -> QWidget* {
        AnalysisWindow* window = newAnalysisWindow(kind);
        if (window)
            frame.addAnalysisWindow(window);
        return window;
    };
    choice.nameWindow = [](QWidget* window, const QString& name) {
        static_cast<AnalysisWindow*>(window)->display_name = name;
    };
}
