#pragma once
// The level of service of one lane and its verdict against the design level; both analysis
// windows use them.
#include <QString>

// The level ("C3") of a lane with the whole flow q and the speed from its speed table (-1 beyond
// the table); vcText receives the V/C ratio as "%6.3f".
QString LaneLevel(double q, int laneKind, double limit, double speed, int lanes, QString* vcText);

enum DesignJudgement { WorseThanDesign = 0, BetterThanDesign = 1, FitsDesign = 2 };

// A DesignJudgement: the letters decide first, then the digits, which go through the class
// library's integer conversion (ConversionError). A letter outside "A".."F" gives -1.
int JudgeDesignLevel(const QString& letter, const QString& digit, const QString& designLetter,
                     const QString& designDigit);
int CompareLevelDigits(int digit, int designDigit);

// x rounded half up to n decimals.
double RoundTo(double x, int n);

// The edition's sentence for a DesignJudgement; empty for anything else.
QString verdictSentence(int judgement);
