/*
 * Starts the shared program entry with the Chinese edition selected.
 */
#include "app/Entry.h"

int main(int argc, char** argv) {
    return runProgram(Edition::Chinese, argc, argv);
}
