/*
 * Registers the on-ramp and off-ramp windows, then runs the English edition.
 */
#include "app/ui/Entry.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"

int main(int argc, char** argv) {
    registerOnRampWindow();
    registerOffRampWindow();
    return runProgram(Edition::English, argc, argv);
}
