/*
 * Keeps a map from kind number to a window maker and a project-file reader; registerAnalysisWindow
 * fills it and the other functions look kinds up in it. readProjectFile reads the kind token
 * first, then runs that kind's reader; a kind with no reader still gives a case, with an empty
 * show, while a malformed file or a conversion error gives none.
 */
#include "app/ui/AnalysisWindowFactory.h"

#include "app/core/ProjectFile.h"
#include "platform/ConversionError.h"

#include <map>

namespace {

struct Registered {
    std::function<AnalysisWindow*()> make;
    ProjectFileReader read;
};

std::map<int, Registered>& registered() {
    // The map is built at first use, so registration works no matter when it happens.
    static std::map<int, Registered> kinds;
    return kinds;
}

} // namespace

void registerAnalysisWindow(int kind, std::function<AnalysisWindow*()> make,
                            ProjectFileReader read) {
    // Registering a kind again replaces its maker and reader.
    registered()[kind] = {std::move(make), std::move(read)};
}

AnalysisWindow* newAnalysisWindow(int kind) {
    const auto found = registered().find(kind);
    return found == registered().end() ? nullptr : found->second.make();
}

ProjectFileReader projectFileReader(int kind) {
    const auto found = registered().find(kind);
    return found == registered().end() ? ProjectFileReader() : found->second.read;
}

std::optional<ProjectFileCase> readProjectFile(const QByteArray& bytes) {
    try {
        TokenReader tokens(bytes);
        ProjectFileCase found{.kind = tokens.kind(), .show = {}};
        if (const ProjectFileReader reader = projectFileReader(found.kind))
            found.show = reader(tokens);
        return found;
    } catch (const MalformedProjectFile&) {
    } catch (const platform::ConversionError&) {
    }
    return std::nullopt;
}
