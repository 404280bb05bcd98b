/*
 * Records the edition before the application object is built, so the edition is already set when
 * the application object exists, then returns zero.
 */
#include "app/Entry.h"

#include <QApplication>

int runProgram(Edition value, int argc, char** argv) {
    setEdition(value);
    QApplication app(argc, argv);
    return 0;
}
