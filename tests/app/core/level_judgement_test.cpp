/*
 * Tests the level-of-service judgement: LaneLevel joins a volume-to-capacity letter and a
 * speed-gap digit and reports the ratio text; JudgeDesignLevel compares a level with the design
 * level; RoundTo rounds half up; and verdictSentence picks the edition's sentence for a judgement.
 * The edition is global state, so the verdict test sets it back to Chinese at its end.
 */
#include "app/core/Edition.h"
#include "app/core/LevelJudgement.h"
#include "app/core/LevelRules.h"
#include "platform/ConversionError.h"

#include <gtest/gtest.h>

namespace {

TEST(LaneLevel, JoinsLetterAndDigitAndShowsTheRatio) {
    struct Case {
        double q;
        int kind;
        double limit, speed;
        int lanes;
        // vc is the ratio text LaneLevel writes through its last argument, three decimals
        // right-aligned in six characters.
        const char *level, *vc;
    } cases[] = {
        {0, OnRampInnerLanes, 100, 105, 2, "A1", " 0.000"},
        {2173, OnRampInnerLanes, 100, 62.7, 2, "D6", " 0.945"},
        {1380, OnRampInnerLanes, 100, 94.16, 6, "B2", " 0.600"}, // exactly 0.6 stays B
        {2300, OnRampInnerLanes, 80, -1, 2, "E6", " 1.000"},
        {23000, OnRampInnerLanes, 110, 20, 2, "F6", "10.000"}, // no room left for a blank
        {990, OffRampLane1, 90, 80, 4, "B2", " 0.600"},
        {1200, OffRampInnerLane, 80, 70, 2, "B2", " 0.600"},
        {1200, OffRampInnerLane, 80, 64.5, 3, "B4", " 0.522"},
    };
    // For example, 2173 against capacity 2300 is 0.945, band D, and speed 62.7 under limit 100
    // gives digit 6, so D6.
    for (const auto& c : cases) {
        QString vc;
        EXPECT_EQ(LaneLevel(c.q, c.kind, c.limit, c.speed, c.lanes, &vc), c.level) << c.q;
        EXPECT_EQ(vc, c.vc) << c.q;
    }
}

// Letters decide first, and only equal letters let the digits decide, a smaller digit being
// better; a letter that is not among the levels gives -1.
TEST(JudgeDesignLevel, LettersDecideBeforeDigits) {
    struct Case {
        const char *letter, *digit, *designLetter, *designDigit;
        int result;
    } cases[] = {
        {"C", "3", "C", "1", WorseThanDesign},
        {"C", "1", "C", "1", FitsDesign},
        {"B", "4", "C", "1", BetterThanDesign},
        {"D", "1", "C", "1", WorseThanDesign},
        {"C", "1", "C", "3", BetterThanDesign},
        {"F", "6", "F", "6", FitsDesign},
        {"A", "1", "F", "x", BetterThanDesign}, // the digits are not converted
        {"C", "1", "c", "1", -1},               // letters compare case-sensitively
        {"C", "1", "???", "1", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeDesignLevel(c.letter, c.digit, c.designLetter, c.designDigit), c.result)
            << c.letter << c.digit << " against " << c.designLetter << c.designDigit;
}

// Only when the letters tie is the design digit converted, and a digit that is no number throws.
TEST(JudgeDesignLevel, DigitThatIsNotANumberRaisesTheConversionError) {
    EXPECT_THROW(JudgeDesignLevel("C", "1", "C", "?"), platform::ConversionError);
}

TEST(RoundTo, RoundsHalfUp) {
    struct Case {
        double x;
        int n;
        double rounded;
    } cases[] = {{2172.5, 0, 2173}, {2172.49, 0, 2172}, {0, 0, 0},
                 {-0.5, 0, 0},      {-1.5, 0, -1},      {1.25, 1, 1.3}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundTo(c.x, c.n), c.rounded) << c.x << " " << c.n;
}

// Any judgement other than the three constants gives an empty sentence, in both editions.
TEST(verdictSentence, PerEdition) {
    struct Case {
        Edition edition;
        int judgement;
        QString sentence;
    } cases[] = {
        {Edition::Chinese, WorseThanDesign, "分析結果不能滿足設計服務水準，建議可增加車道數。"},
        {Edition::Chinese, BetterThanDesign, "分析結果優於設計服務水準。"},
        {Edition::Chinese, FitsDesign, "分析結果符合設計服務水準。"},
        {Edition::Chinese, -1, ""},
        {Edition::English, WorseThanDesign,
         "Recommandation:Result can't fit LOS. Suggest to increase lanes."},
        {Edition::English, BetterThanDesign, "Recommandation:Result is better than design LOS."},
        {Edition::English, FitsDesign, "Recommandation:Result fits design LOS."},
        {Edition::English, 3, ""},
    };
    for (const auto& c : cases) {
        setEdition(c.edition);
        EXPECT_EQ(verdictSentence(c.judgement), c.sentence) << c.judgement;
    }
    // Puts the edition back to Chinese, since setEdition changes shared state.
    setEdition(Edition::Chinese);
}

} // namespace
