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
// The same for a window that shows a case and its results as its kind's layout reads them.
template <class Window, class Case, class Results>
void registerAnalysisWindow(int kind, void (*readCase)(TokenReader&, Case&, Results&)) {
    registerAnalysisWindow(
        kind, [] { return new Window; },
        [readCase](TokenReader& tokens) {
            Case c;
            Results results;
            readCase(tokens, c, results);
            return ShowReadCase([c, results](AnalysisWindow& window) {
                static_cast<Window&>(window).showCase(c, results);
            });
        });
}
// A new window of the kind, not yet a child of the frame; nullptr when none is registered.
AnalysisWindow* newAnalysisWindow(int kind);
// The reader of the kind's layout; empty when no window of the kind is registered.
ProjectFileReader projectFileReader(int kind);
