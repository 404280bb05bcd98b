#include "app/core/LevelJudgement.h"

#include "app/core/Edition.h"
#include "app/core/LevelRules.h"
#include "platform/numbers.h"

#include <cmath>

namespace {

int Grade(const QString& letter) {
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
    return LevelByVc(capacity, static_cast<float>(q)) +
           LevelBySpeedGap(static_cast<float>(limit), static_cast<float>(speed));
}

int JudgeDesignLevel(const QString& letter, const QString& digit, const QString& designLetter,
                     const QString& designDigit) {
    const int grade = Grade(letter);
    const int designGrade = Grade(designLetter);
    if (grade == 0 || designGrade == 0)
        return -1;
    if (designGrade < grade)
        return WorseThanDesign;
    if (designGrade > grade)
        return BetterThanDesign;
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
    return std::floor(x * scale + 0.5) / scale;
}

QString VerdictSentence(int judgement) {
    const bool english = isEnglish();
    switch (judgement) {
    case WorseThanDesign:
        return english ? "Recommandation:Result can't fit LOS. Suggest to increase lanes."
                       : "分析結果不能滿足設計服務水準，建議可增加車道數。";
    case BetterThanDesign:
        return english ? "Recommandation:Result is better than design LOS."
                       : "分析結果優於設計服務水準。";
    case FitsDesign:
        return english ? "Recommandation:Result fits design LOS." : "分析結果符合設計服務水準。";
    default:
        return {};
    }
}
