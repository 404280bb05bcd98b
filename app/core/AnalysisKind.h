#pragma once
// What the shared code knows of an analysis kind. Each kind's core describes itself and the
// programs register the kinds they have, so the file reader, the analysis-type dialog, the path
// table, the speed-table loader and the comparison ask the description instead of knowing kinds.
#include "app/core/Edition.h"
#include "app/core/PathTable.h"
#include "forms/KindTexts.h"

#include <any>
#include <utility>
#include <vector>

class ProjectWriter;
class TokenReader;

// A case and its results as a kind's layout holds them in a std::any.
template <class Case, class Results> using HeldCase = std::pair<Case, Results>;

// The kind's project-file layout over cases held as HeldCase.
struct CaseLayout {
    // The tokens after the kind; raises as TokenReader does.
    std::any (*read)(TokenReader& tokens);
    // The whole case, the kind first.
    void (*write)(ProjectWriter& file, const std::any& held);
};

// The layout of a kind whose reader and writer take its own case and results.
template <class Case, class Results, void (*readCase)(TokenReader&, Case&, Results&),
          void (*writeCase)(ProjectWriter&, const Case&, const Results&)>
constexpr CaseLayout caseLayout() {
    return {[](TokenReader& tokens) -> std::any {
                HeldCase<Case, Results> held;
                readCase(tokens, held.first, held.second);
                return held;
            },
            [](ProjectWriter& file, const std::any& held) {
                const auto& [c, results] = std::any_cast<const HeldCase<Case, Results>&>(held);
                writeCase(file, c, results);
            }};
}

// A data file the kind reads and the path-table entry that finds it.
struct DataFile {
    const char* name;
    QString PathTable::*path;
};

struct AnalysisKind {
    // Token 0 of its project files; the kinds stand in this order in the analysis-type dialog.
    int number;
    // The tokens of its project file, the kind included.
    int tokenCount;
    CaseLayout layout;
    std::vector<DataFile> dataFiles;
    // Its two editions' own texts.
    const KindTexts& (*chinese)();
    const KindTexts& (*english)();

    const KindTexts& texts(Edition of = edition()) const {
        return of == Edition::English ? english() : chinese();
    }
};

// Registers a kind, which must outlive the program; one of the same number is replaced.
void registerAnalysisKind(const AnalysisKind& kind);
// The registered kind of the number, nullptr when none is.
const AnalysisKind* analysisKind(int number);
// The registered kinds in the order of their numbers.
std::vector<const AnalysisKind*> analysisKinds();
