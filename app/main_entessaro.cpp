/*
 * Starts the shared program entry with the English edition selected.
 */
#include "app/Entry.h"

int main(int argc, char** argv) {
    return runProgram(Edition::English, argc, argv);
}
