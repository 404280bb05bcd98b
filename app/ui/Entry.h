#pragma once
#include "app/core/Edition.h"

// The program entry of both editions; returns the process exit code.
int runProgram(Edition edition, int argc, char** argv);
