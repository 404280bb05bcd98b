/*
 * Checks calculateMerge, which reads the texts of a MergeInputs, writes the MergeResults labels in
 * a fixed order and sets a chart flow, using a speed table read from KEB_inner.ini. captionsOf
 * flattens the labels into that write order, so one comparison checks every caption and, through
 * "unset", how far a calculation got before it stopped. The cases cover worked numbers, the
 * verdict against the design level in both editions, conversion errors midway, unusable
 * intermediates, and missing or damaged speed tables. The edition is global state set by
 * setEdition, which is why TearDown restores the Chinese edition after each test.
 */
#include "app/core/Edition.h"
#include "onramp/core/MergeComputation.h"
#include "platform/ConversionError.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Label = std::optional<QString> MergeResults::*;

// The result labels in the order a calculation writes them.
const Label kWriteOrder[] = {
    &MergeResults::Qfc1,    &MergeResults::Qft,     &MergeResults::Qrc,     &MergeResults::Qrt,
    &MergeResults::Qac,     &MergeResults::check,   &MergeResults::fhv,     &MergeResults::Pt,
    &MergeResults::qe,      &MergeResults::vc,      &MergeResults::avsshow, &MergeResults::bpershow,
    &MergeResults::levshow, &MergeResults::suggest,
};

// The three Chinese verdicts mean better than, cannot meet (suggest more lanes) and fits the
// design level; the verdict test pairs each of them with its English sentence.
const QString kBetter = "分析結果優於設計服務水準。";
const QString kWorse = "分析結果不能滿足設計服務水準，建議可增加車道數。";
const QString kFits = "分析結果符合設計服務水準。";

MergeInputs newCase() {
    // The brace list fills MergeInputs' fields in declaration order, so reordering that struct's
    // fields changes these inputs without any compile error.
    return {"60", "75", "0", "20", "0", "20", "85", "1.5", "1.0", "1.0", "2", "100", "C", "1"};
}

// Texts of the labels in write order; "unset" for a label the call did not reach.
QStringList captionsOf(const MergeResults& results) {
    QStringList captions;
    for (Label label : kWriteOrder)
        captions << (results.*label).value_or("unset");
    return captions;
}

class MergeComputationTest : public testing::Test {
protected:
    void TearDown() override { setEdition(Edition::Chinese); }

    MergeResults calculate(const MergeInputs& inputs) const {
        MergeResults results;
        calculateMerge(inputs, table, results);
        return results;
    }

    // A speed table that cannot be read falls back to an empty SpeedTable; as
    // WithoutUsableSpeedTableTheDigitIsSix shows, that makes the speed and density "-" and the
    // digit 6, so the worked cases then fail.
    const SpeedTable table =
        readSpeedTable(QDir(TESSARO_DATA_DIR).filePath("KEB_inner.ini")).value_or(SpeedTable{});
};

TEST_F(MergeComputationTest, WorkedCases) {
    struct Case {
        const char* what;
        void (*edit)(MergeInputs&);
        QStringList labels;
        float chart;
    } cases[] = {
        {"a new case",
         [](MergeInputs&) {},
         {"0", "0", "0", "0", "0", "0", "-", "-", "-", " 0.000", "105", "0", "A1", kBetter},
         0},
        {"3000 and 800",
         [](MergeInputs& in) {
             in.vfp15 = "3000";
             in.vrp15 = "800";
         },
         {"2400", "600", "640", "160", "544", "1948", "0.8965", "23.1", "2173", " 0.945", "62.74",
          "34.64", "D6", kWorse},
         2173},
        {"1500 at 15 % (single precision)",
         [](MergeInputs& in) {
             in.vfp15 = "1500";
             in.vfhea = "15";
         },
         {"1275", "226", "0", "0", "0", "935", "0.9169", "18.13", "1020", " 0.443", "100.6",
          "10.14", "B1", kBetter},
         1020},
        {"300 at 9 % (single precision)",
         [](MergeInputs& in) {
             in.vfp15 = "300";
             in.vfhea = "9";
         },
         {"273", "28", "0", "0", "0", "185", "0.9463", "11.35", "196", " 0.085", "105", "1.867",
          "A1", kBetter},
         196},
        {"beyond the speed table",
         [](MergeInputs& in) { in.vfp15 = "5000"; },
         {"4000", "1000", "0", "0", "0", "3150", "0.8936", "23.81", "3525", " 1.533", "-", "-",
          "F6", kWorse},
         3525},
        {"V/C of exactly 0.6 is B",
         [](MergeInputs& in) {
             // With no heavy vehicles and every car counted, qe equals the flow 1380 and V/C is
             // exactly 0.600, which must land on B2.
             in.vfp15 = "1380";
             in.vfhea = "0";
             in.smallPercent = "100";
         },
         {"1380", "0", "0", "0", "0", "1380", "1", "0", "1380", " 0.600", "94.16", "14.66", "B2",
          kBetter},
         1380},
    };
    for (const auto& c : cases) {
        MergeInputs inputs = newCase();
        c.edit(inputs);
        const MergeResults results = calculate(inputs);
        EXPECT_EQ(captionsOf(results), c.labels) << c.what;
        // The chart flow is compared exactly as a float, so these cases fix the single-precision
        // rounding of the calculation.
        EXPECT_EQ(results.chartFlow, c.chart) << c.what;
    }
}

// The case gives C3 (qe 1650); the design level decides the sentence, letters first.
TEST_F(MergeComputationTest, VerdictAgainstTheDesignLevelInBothEditions) {
    struct Case {
        const char *letter, *digit;
        QString chinese, english;
    } cases[] = {
        {"C", "1", kWorse, "Recommandation:Result can't fit LOS. Suggest to increase lanes."},
        {"C", "3", kFits, "Recommandation:Result fits design LOS."},
        {"C", "4", kBetter, "Recommandation:Result is better than design LOS."},
        {"B", "6", kWorse, "Recommandation:Result can't fit LOS. Suggest to increase lanes."},
        {"D", "1", kBetter, "Recommandation:Result is better than design LOS."},
    };
    MergeInputs inputs = newCase();
    // Flow 1650 with no heavy vehicles fixes the result at C3. C1 is worse and C4 better than C3,
    // B6 is worse whatever its digit, and D1 is better, so the letter decides first and the digit
    // only within a letter.
    inputs.vfp15 = "1650";
    inputs.vfhea = "0";
    inputs.smallPercent = "100";
    for (const auto& c : cases) {
        inputs.lev = c.letter;
        inputs.lev2 = c.digit;
        for (Edition edition : {Edition::Chinese, Edition::English}) {
            setEdition(edition);
            const MergeResults results = calculate(inputs);
            EXPECT_EQ(results.levshow, "C3");
            EXPECT_EQ(results.suggest, edition == Edition::English ? c.english : c.chinese)
                << "design " << c.letter << c.digit;
        }
    }
}

// A text that is not a number stops the calculation at its read: the labels written before keep
// their new texts, the others are not touched, and the chart is not redrawn.
TEST_F(MergeComputationTest, ConversionErrorStopsMidway) {
    struct Case {
        const char* what;
        void (*edit)(MergeInputs&);
        int written;
    } cases[] = {
        {"m, read first", [](MergeInputs& in) { in.smallPercent = "6O"; }, 0},
        {"ramp heavy vehicles, read before any label", [](MergeInputs& in) { in.vrhea = "2 0"; },
         0},
        {"acceleration-lane share", [](MergeInputs& in) { in.rate = ""; }, 4},
        {"Et, after qi", [](MergeInputs& in) { in.vfpcu = "x"; }, 5},
        {"fp, after Pt and fhv", [](MergeInputs& in) { in.vffp = "1,0"; }, 8},
        {"fw", [](MergeInputs& in) { in.vffw = "1.0.0"; }, 8},
        {"lanes, after qe", [](MergeInputs& in) { in.lannum = "2.0"; }, 9},
        {"speed limit", [](MergeInputs& in) { in.limit = "100kph"; }, 9},
        {"design digit, after the verdict was emptied",
         [](MergeInputs& in) {
             in.lev = "D";
             in.lev2 = "?";
         },
         14},
    };
    for (const auto& c : cases) {
        MergeInputs inputs = newCase();
        // A nonzero inner-lane flow is needed, or Et and the factors are never read, as
        // NoInnerLaneFlowReadsNeitherEtNorTheFactors shows.
        inputs.vfp15 = "3000";
        inputs.vrp15 = "800";
        c.edit(inputs);
        MergeResults results;
        EXPECT_THROW(calculateMerge(inputs, table, results), platform::ConversionError) << c.what;
        // A label must be set exactly when it comes before the failing read. With written 4, for
        // example, Qfc1, Qft, Qrc and Qrt were set and Qac was not.
        for (int i = 0; i < std::ssize(kWriteOrder); ++i)
            EXPECT_EQ((results.*kWriteOrder[i]).has_value(), i < c.written) << c.what << " " << i;
        EXPECT_FALSE(results.chartFlow) << c.what;
        // The design-digit case reaches all fourteen labels, but its verdict must be empty, not a
        // sentence.
        EXPECT_EQ(results.suggest.value_or(""), "") << c.what;
    }
}

TEST_F(MergeComputationTest, NoInnerLaneFlowReadsNeitherEtNorTheFactors) {
    MergeInputs inputs = newCase();
    // With the new case's zero flow, the unreadable Et, fp and fw never throw, and the result is
    // still A1.
    inputs.vfpcu = inputs.vffp = inputs.vffw = "x";
    const MergeResults results = calculate(inputs);
    EXPECT_EQ(results.levshow, "A1");
    EXPECT_EQ(results.chartFlow, 0.0f);
}

// Only a hand-edited project file gets such inputs past the checks.
TEST_F(MergeComputationTest, NegativeOrInfiniteIntermediateMakesTheResultsUnavailable) {
    struct Case {
        const char* what;
        void (*edit)(MergeInputs&);
        const char *Qfc, *Qft;
    } cases[] = {
        {"negative main-line flow", [](MergeInputs& in) { in.vfp15 = "-3000"; }, "-", "-"},
        {"infinite main-line flow", [](MergeInputs& in) { in.vfp15 = "1e39"; }, "-", "-"},
        {"heavy-vehicle share above 100 % of no flow (car demand -0)",
         [](MergeInputs& in) {
             in.vfp15 = "0";
             in.vfhea = "150";
         },
         "-", "0"},
        {"negative car share in the inner lanes", [](MergeInputs& in) { in.smallPercent = "-60"; },
         "2400", "600"},
        {"negative heavy-vehicle share in the inner lanes",
         [](MergeInputs& in) { in.heavyPercent = "-75"; }, "2400", "600"},
        {"negative Et", [](MergeInputs& in) { in.vfpcu = "-5"; }, "2400", "600"},
        {"fw of 0", [](MergeInputs& in) { in.vffw = "0"; }, "2400", "600"},
    };
    for (const auto& c : cases) {
        MergeInputs inputs = newCase();
        inputs.vfp15 = "3000";
        c.edit(inputs);
        const MergeResults results = calculate(inputs);
        // Qrc, Qrt and Qac stay "0" because the ramp flow is zero; every later label is "-" and
        // the verdict is empty.
        EXPECT_EQ(captionsOf(results), QStringList({c.Qfc, c.Qft, "0", "0", "0", "-", "-", "-", "-",
                                                    "-", "-", "-", "-", ""}))
            << c.what;
        EXPECT_FALSE(results.chartFlow) << c.what;
    }
}

// With an empty table the V/C is still computed (0.000), but speed and density are "-" and the
// digit falls to 6.
TEST_F(MergeComputationTest, WithoutUsableSpeedTableTheDigitIsSix) {
    MergeResults results;
    calculateMerge(newCase(), SpeedTable{}, results);
    EXPECT_EQ(captionsOf(results).mid(9), QStringList({" 0.000", "-", "-", "A6", kBetter}));
    EXPECT_EQ(results.chartFlow, 0.0f);
}

TEST_F(MergeComputationTest, SpeedOfZeroInADamagedTableGivesNoDensity) {
    MergeResults results;
    // Every speed in this table is zero, so the density is shown as "-" rather than dividing by
    // the speed.
    calculateMerge(newCase(), SpeedTable{{{1, 0}, {1000, 0}}}, results);
    EXPECT_EQ(results.avsshow, "0");
    EXPECT_EQ(results.bpershow, "-");
}

} // namespace
