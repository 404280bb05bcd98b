#pragma once
#include "app/core/Edition.h"

// What both programs set up around their application object: prepareProgram before it exists,
// setUpProgram after. Apart from runProgram, the memory benchmark uses them, so that it measures
// the engine, fonts and texts the programs have.
void prepareProgram(Edition edition);
void setUpProgram();

// The program entry of both editions; returns the process exit code.
int runProgram(Edition edition, int argc, char** argv);
