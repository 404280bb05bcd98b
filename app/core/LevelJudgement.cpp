/*
 * Gives a lane its level of service from a volume-to-capacity letter and a speed-gap digit. It
 * also compares a level with the design level, letter first and then digit, and picks the
 * edition's verdict sentence.
 */
#include "app/core/LevelJudgement.h"

#include "app/core/Edition.h"
#include "app/core/LevelRules.h"
#include "forms/VerdictTexts.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

// Maps A to F onto grades 1 to 6, a higher grade being worse. Any other text, lower case included,
// gives 0.
int gradeOf(const QString& letter) {
    static const QString letters[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        if (letter == letters[i])
            return i + 1;
    return 0;
}

} // namespace

QString LaneLevel(double q, int laneKind, double limit, double speed, int lanes, QString* vcText) {
    const int capacity = CapacityOf(lanes, laneKind);
    *vcText = platform::formatFixed(q / capacity, 6, 3);
    // Suppose q is 1500 on a lane of kind 2 with two lanes. Capacity is 2000 and V/C is 0.750,
    // which gives C. With a limit of 90 and a speed of 78 the gap is 12, which gives 3, so the
    // level is C3.
    return LevelByVc(capacity, static_cast<float>(q)) +
           LevelBySpeedGap(static_cast<float>(limit), static_cast<float>(speed));
}

int JudgeDesignLevel(const QString& letter, const QString& digit, const QString& designLetter,
                     const QString& designDigit) {
    const int grade = gradeOf(letter);
    const int designGrade = gradeOf(designLetter);
    if (grade == 0 || designGrade == 0)
        return -1;
    // A lower design grade means the actual letter is later, so design B (2) against actual D (4)
    // is worse than design.
    if (designGrade < grade)
        return WorseThanDesign;
    if (designGrade > grade)
        return BetterThanDesign;
    // When the letters match, the digits decide, and a larger digit is worse.
    return CompareLevelDigits(platform::textToInt(digit), platform::textToInt(designDigit));
}

int CompareLevelDigits(int digit, int designDigit) {
    if (digit > designDigit)
        return WorseThanDesign;
    if (digit < designDigit)
        return BetterThanDesign;
    return FitsDesign;
}

double RoundTo(double x, int n) {
    const double scale = std::pow(10.0, n);
    // Adding 0.5 before flooring rounds halves upward: RoundTo(1.25, 1) gives 1.3 and
    // RoundTo(-1.25, 1) gives -1.2.
    return std::floor(x * scale + 0.5) / scale;
}

QString verdictSentence(int judgement) {
    const VerdictTexts& texts = forEdition<VerdictTexts>();
    switch (judgement) {
    case WorseThanDesign:
        return texts.worseThanDesign;
    case BetterThanDesign:
        return texts.betterThanDesign;
    case FitsDesign:
        return texts.fitsDesign;
    default:
        return {};
    }
}
