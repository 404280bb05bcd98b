#include "app/ui/Entry.h"
#include "onramp/ui/ChildForm.h"

int main(int argc, char** argv) {
    registerOnRampWindow();
    return runProgram(Edition::English, argc, argv);
}
