#pragma once
// Where the frame gets its analysis windows: each program's main registers the windows it has,
// so the frame and its dialogs know no window of a subsystem.
#include "app/core/AnalysisKind.h"

#include <functional>
#include <optional>

class AnalysisWindow;
class TokenReader;

// A case read in full from a project file, put into a new window of its kind.
using ShowReadCase = std::function<void(AnalysisWindow&)>;
// Reads the tokens after the kind in the kind's layout, raising on a fault before any window
// exists (TokenReader's exceptions).
using ProjectFileReader = std::function<ShowReadCase(TokenReader&)>;

void registerAnalysisWindow(int kind, std::function<AnalysisWindow*()> make,
                            ProjectFileReader read);
// The same for a window that shows a case and its results as its kind's layout reads them; its kind
// is registered with it.
template <class Window, class Case, class Results>
void registerAnalysisWindow(const AnalysisKind& kind) {
    registerAnalysisKind(kind);
    registerAnalysisWindow(
        kind.number, [] { return new Window; },
        [&kind](TokenReader& tokens) {
            return ShowReadCase([held = kind.layout.read(tokens)](AnalysisWindow& window) {
                const auto& [c, results] = std::any_cast<const HeldCase<Case, Results>&>(held);
                static_cast<Window&>(window).showCase(c, results);
            });
        });
}
// A project file's case as Open reads it: its kind, and what shows the case in a new window of the
// kind (empty for a kind without a window); none for a file that would not fill its window whole.
struct ProjectFileCase {
    int kind = 0;
    ShowReadCase show;
};
std::optional<ProjectFileCase> readProjectFile(const QByteArray& bytes);
// A new window of the kind, not yet a child of the frame; nullptr when none is registered.
AnalysisWindow* newAnalysisWindow(int kind);
// The reader of the kind's layout; empty when no window of the kind is registered.
ProjectFileReader projectFileReader(int kind);
