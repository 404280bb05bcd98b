#include "app/ui/AnalysisWindowFactory.h"

#include <map>

namespace {

std::map<int, std::function<AnalysisWindow*()>>& makers() {
    static std::map<int, std::function<AnalysisWindow*()>> registered;
    return registered;
}

} // namespace

void registerAnalysisWindow(int kind, std::function<AnalysisWindow*()> make) {
    makers()[kind] = std::move(make);
}

AnalysisWindow* newAnalysisWindow(int kind) {
    const auto maker = makers().find(kind);
    return maker == makers().end() ? nullptr : maker->second();
}
