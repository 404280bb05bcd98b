/*
 * Keeps the program-wide registry of analysis kinds, keyed by number, so lookups and listings come
 * back in ascending number order.
 */
#include "app/core/AnalysisKind.h"

#include <map>

namespace {

std::map<int, const AnalysisKind*>& registered() {
    // A function-local static is built on first use, so a registration made from another static
    // initializer still finds the map ready.
    static std::map<int, const AnalysisKind*> kinds;
    return kinds;
}

} // namespace

void registerAnalysisKind(const AnalysisKind& kind) {
    // Only a pointer is stored, which is why the kind must outlive the program.
    registered()[kind.number] = &kind;
}

const AnalysisKind* analysisKind(int number) {
    const auto found = registered().find(number);
    return found == registered().end() ? nullptr : found->second;
}

std::vector<const AnalysisKind*> analysisKinds() {
    std::vector<const AnalysisKind*> kinds;
    for (const auto& [number, kind] : registered())
        kinds.push_back(kind);
    return kinds;
}
