#pragma once
// Where the frame gets its analysis windows: each program's main registers the windows it has,
// so the frame and its dialogs know no window of a subsystem.
#include <functional>

class AnalysisWindow;
class TokenReader;

// The kinds a case has in its project file and in the analysis-type dialog.
constexpr int kOnRampKind = 0;
constexpr int kOffRampKind = 1;

// A case read in full from a project file, put into a new window of its kind.
using ShowReadCase = std::function<void(AnalysisWindow&)>;
// Reads the tokens after the kind in the kind's layout, raising on a fault before any window
// exists (TokenReader's exceptions).
using ProjectFileReader = std::function<ShowReadCase(TokenReader&)>;

void registerAnalysisWindow(int kind, std::function<AnalysisWindow*()> make,
                            ProjectFileReader read);
// A new window of the kind, not yet a child of the frame; nullptr when none is registered.
AnalysisWindow* newAnalysisWindow(int kind);
// The reader of the kind's layout; empty when no window of the kind is registered.
ProjectFileReader projectFileReader(int kind);
