#include "app/StartupWindows.h"

#include "app/Main.h"
#include "onramp/ChildForm.h"

StartupWindows::StartupWindows(TMainForm& frame) : about(&frame), choice(&frame), sketch(&frame) {
    choice.createAnalysisWindow = [&frame](int kind) -> QWidget* {
        if (kind != 0)
            return nullptr;
        auto* window = new TChiForm;
        frame.AddAnalysisWindow(window);
        return window;
    };
    choice.nameWindow = [](QWidget* window, const QString& name) {
        static_cast<AnalysisWindow*>(window)->display_name = name;
    };
}
