/*
 * Registers the on-ramp, off-ramp and compare windows, then runs the Chinese edition.
 */
#include "app/ui/Entry.h"
#include "compare/ui/CompareForm.h"
#include "offramp/ui/ChildForm1.h"
#include "onramp/ui/ChildForm.h"

int main(int argc, char** argv) {
    registerOnRampWindow();
    registerOffRampWindow();
    registerCompareWindow();
    return runProgram(Edition::Chinese, argc, argv);
}
