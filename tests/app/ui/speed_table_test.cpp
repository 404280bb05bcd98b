/*
 * Checks how speed tables read from files are looked up by flow. The fixture writes text to a
 * temporary table.ini, LoadSpeedTable parses it for the on-ramp kind, and InterpolateSpeed returns
 * a speed or -1. A file starts with a row count n, then n+1 number pairs; the first value of row
 * 0, truncated, is the number m of data rows that take part. A table that breaks a rule or cannot
 * be parsed only yields -1. Only a file that cannot be opened raises a message box.
 */
#include "app/core/Edition.h"
#include "app/ui/SpeedTableLoader.h"
#include "offramp/core/OffRampKind.h"
#include "onramp/core/OnRampKind.h"
#include "support/RecordingMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Buttons;
using platform::Icon;

namespace {

class SpeedTableTest : public testing::Test {
protected:
    // Some cases switch to the English edition; setting Chinese back keeps that switch from
    // leaking into later tests.
    void TearDown() override { setEdition(Edition::Chinese); }

    // Each call overwrites the same file with truncation, so a shorter content never keeps bytes
    // left over from the one before.
    SpeedTable load(const QByteArray& content) {
        const QString path = dir_.filePath("table.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        return LoadSpeedTable(path, onRampKind());
    }

    QTemporaryDir dir_;
    // Captures every message box and beep raised while the fixture lives, so cases can count them.
    platform::ScopedRecordingMessages messages_;
};

// n is 3 and row 0 is "3 0", so m is 3 and the data rows are (1000, 90), (2000, 80) and (2300,
// 60).
const QByteArray kThreeRows = "3\n3 0\n1000 90\n2000 80\n2300 60\n";

// Flows at or below the first row's flow, negatives included, give that row's speed. Between rows
// the speed is linear: 1500 gives 90 + 500/1000 × (80 − 90) = 85, and 2150 gives 80 + 150/300 ×
// (60 − 80) = 70. Anything above the last flow, even by half a unit, gives -1.
TEST_F(SpeedTableTest, LooksUpFirstRowInterpolationLastRowAndBeyond) {
    const SpeedTable table = load(kThreeRows);
    struct Case {
        float flow, speed;
    } cases[] = {{0, 90},    {999.5f, 90}, {1000, 90},    {1500, 85}, {2000, 80},
                 {2150, 70}, {2300, 60},   {2300.5f, -1}, {5000, -1}, {-20, 90}};
    for (const auto& c : cases)
        EXPECT_EQ(InterpolateSpeed(table, c.flow), c.speed) << c.flow;
    EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(SpeedTableTest, OneRowGivesItsSpeedUpToItsFlowOnly) {
    // n is 1 and row 0 is (1, 0), so m is 1 with the single data row (1000, 90).
    const SpeedTable table = load("1 1 0 1000 90");
    EXPECT_EQ(InterpolateSpeed(table, 0), 90);
    EXPECT_EQ(InterpolateSpeed(table, 1000), 90);
    EXPECT_EQ(InterpolateSpeed(table, 1000.5f), -1);
}

// Row 0's first value is truncated; rows after row m are kept but take no part, in any order.
TEST_F(SpeedTableTest, RowCountIsTruncatedAndLaterRowsAreIgnored) {
    // n is 5, so six rows are stored counting row 0, but m is 3.7 truncated to 3. That makes 2300
    // the last usable flow, and 2350 gives -1 even though row 4 starts at 2400.
    const SpeedTable table = load("5\n3.7 0\n1000 90\n2000 80\n2300 60\n2400 10\n100 5\n");
    ASSERT_EQ(table.rows.size(), 6u);
    EXPECT_EQ(InterpolateSpeed(table, 2300), 60);
    EXPECT_EQ(InterpolateSpeed(table, 2350), -1);
}

// Line structure does not matter, a leading plus sign and an exponent are numbers, and anything
// after the last row is not read.
TEST_F(SpeedTableTest, ReadsNumbersAcrossLinesWhateverFollows) {
    // Read as pairs: +3 is n, then (3, 0), (1e3, 90), (2000, 80) and (2300, 60); the trailing
    // words come after the last pair needed.
    const SpeedTable table = load("+3 3\n0 1e3\n\t90 2000\r\n80 2300\n\n60 not numbers");
    EXPECT_EQ(InterpolateSpeed(table, 1500), 85);
    EXPECT_EQ(InterpolateSpeed(table, 2300), 60);
}

TEST_F(SpeedTableTest, UnusableFilesGiveNoSpeedWithoutAMessage) {
    // Each file breaks the one rule noted beside it. Every one must give -1 at flows a valid
    // three-row table would answer, with no box and no beep.
    const char* files[] = {
        "",                                        // empty
        "3 3 0 1000 90 2000 80",                   // short
        "3 3 0 1000 90 2000 8x 2300 60",           // malformed number
        "3.5 3 0 1000 90 2000 80 2300 60",         // count not an integer
        "3 3 0 1000 90 2000 80 2300 1e40",         // out of range
        "3 3 0 1000 nan 2000 80 2300 60",          // not a number
        "-1 3 0 1000 90",                          // negative count
        "0 0 0",                                   // no data rows
        "3 0 0 1000 90 2000 80 2300 60",           // m below 1
        "3 4 0 1000 90 2000 80 2300 60",           // m above n
        "3 1e30 0 1000 90 2000 80 2300 60",        // m absurdly large
        "2000000000 3 0 1000 90 2000 80 2300 60",  // n absurdly large
        "99999999999 3 0 1000 90 2000 80 2300 60", // n beyond int
        "3 3 0 1000 90 1000 80 2300 60",           // equal flows
        "3 3 0 1000 90 2300 80 2000 60",           // descending flows
    };
    for (const char* content : files) {
        const SpeedTable table = load(content);
        for (float flow : {0.0f, 1000.0f, 1500.0f, 2300.0f})
            EXPECT_EQ(InterpolateSpeed(table, flow), -1) << '"' << content << "\" at " << flow;
    }
    EXPECT_TRUE(messages_.boxes.empty());
    EXPECT_TRUE(messages_.beeps.empty());
}

TEST_F(SpeedTableTest, HandMadeTablesOutsideTheRulesGiveNoSpeed) {
    // An empty table, one whose m of 2 exceeds its single data row, and one whose m is negative.
    const SpeedTable tables[] = {{}, {{{2, 0}, {1000, 90}}}, {{{-1, 0}, {1000, 90}}}};
    for (const auto& table : tables)
        EXPECT_EQ(InterpolateSpeed(table, 500), -1);
}

TEST_F(SpeedTableTest, FileThatCannotBeOpenedIsReportedOnceWithoutBeep) {
    // The text and caption depend on the edition and on which analysis kind owns the table; the
    // two English texts differ in the case of "file".
    struct Case {
        Edition edition;
        const AnalysisKind& owner;
        QString path, text, caption;
    } cases[] = {
        {Edition::Chinese, onRampKind(), "", "找不到相關ini檔", "錯誤訊息視窗"},
        {Edition::Chinese, offRampKind(), dir_.filePath("gone.ini"), "找不到相關ini檔",
         "錯誤訊息視窗"},
        {Edition::English, onRampKind(), dir_.filePath("gone.ini"), "Can't find relative ini File!",
         "ERROR"},
        {Edition::English, offRampKind(), dir_.path(), "Can't find relative ini file!", "ERROR"},
    };
    // An empty path, a missing file and a folder each count as a file that cannot be opened.
    for (const auto& c : cases) {
        setEdition(c.edition);
        // Cleared for each case, so each load must add exactly one box.
        messages_.boxes.clear();
        const SpeedTable table = LoadSpeedTable(c.path, c.owner);
        ASSERT_EQ(messages_.boxes.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(messages_.boxes[0].text, c.text);
        EXPECT_EQ(messages_.boxes[0].caption, c.caption);
        EXPECT_EQ(messages_.boxes[0].icon, Icon::Stop);
        EXPECT_EQ(messages_.boxes[0].buttons, Buttons::Ok);
        EXPECT_EQ(InterpolateSpeed(table, 0), -1);
    }
    EXPECT_TRUE(messages_.beeps.empty());
}

TEST_F(SpeedTableTest, ShippedInnerLaneTableLoads) {
    // The shipped table holds 25 rows counting row 0 and ends at flow 2300, so 2301 gives -1.
    const SpeedTable table =
        LoadSpeedTable(QDir(TESSARO_DATA_DIR).filePath("KEB_inner.ini"), onRampKind());
    EXPECT_TRUE(messages_.boxes.empty());
    ASSERT_EQ(table.rows.size(), 25u);
    EXPECT_EQ(InterpolateSpeed(table, 0), 105.0f);
    // Compared with FLOAT_EQ because the interpolated value carries float rounding.
    EXPECT_FLOAT_EQ(InterpolateSpeed(table, 1050), 100.2f);
    EXPECT_EQ(InterpolateSpeed(table, 2300), 55.0f);
    EXPECT_EQ(InterpolateSpeed(table, 2301), -1);
}

} // namespace
