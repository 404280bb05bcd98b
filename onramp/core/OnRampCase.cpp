/*
 * Gives the three list members of the on-ramp case their items.
 */
#include "onramp/core/OnRampCase.h"

const QStringList OnRampCase::levelLetters = {"A", "B", "C", "D", "E", "F"};
const QStringList OnRampCase::levelDigits = {"1", "2", "3", "4", "5", "6"};
const QStringList OnRampCase::speedLimits = {"80", "90", "100", "110"};
