#pragma once
// Where the frame gets its analysis windows: each program's main registers the windows it has,
// so the frame and its dialogs know no window of a subsystem.
#include <functional>

class AnalysisWindow;

// The kinds a case has in its project file and in the analysis-type dialog.
constexpr int kOnRampKind = 0;
constexpr int kOffRampKind = 1;

void registerAnalysisWindow(int kind, std::function<AnalysisWindow*()> make);
// A new window of the kind, not yet a child of the frame; nullptr when none is registered.
AnalysisWindow* newAnalysisWindow(int kind);
