/*
 * Holds one registered Compare command in a function-local static; each registration replaces the
 * one before.
 */
#include "app/ui/CompareCommand.h"

namespace {

CompareCommand& registered() {
    static CompareCommand command;
    return command;
}

} // namespace

void registerCompareCommand(CompareCommand command) {
    registered() = std::move(command);
}

void runCompareCommand(TMainForm& frame) {
    if (registered())
        registered()(frame);
}
