#pragma once
// The frame's Compare command: a program whose edition has the comparison window registers how to
// show it, so that the frame knows no window of the comparison.
#include <functional>

class TMainForm;

using CompareCommand = std::function<void(TMainForm& frame)>;

void registerCompareCommand(CompareCommand command);
// Runs the registered command; nothing when none is registered.
void runCompareCommand(TMainForm& frame);
