#include "app/ui/Entry.h"
#include "compare/ui/CompareForm.h"
#include "onramp/ui/ChildForm.h"

int main(int argc, char** argv) {
    registerOnRampWindow();
    registerCompareWindow();
    return runProgram(Edition::Chinese, argc, argv);
}
