/*
 * Tests readCaseValues, which reads a saved case file's blank-separated tokens into a CaseColumn:
 * the first token gives the kind (0 for the on-ramp file, 1 for the off-ramp file), and each
 * kind's layout puts the following tokens into fixed rows of the values array. The fixture files
 * number their tokens, so each expected row names the token that must land there. Further tests
 * check that line breaks and spacing do not matter, that reading a file of the other kind into the
 * same column replaces only the rows that layout names, that result texts are kept as written, and
 * that a refused file raises a ReadFault and leaves the column as it was.
 */
#include "compare/core/CaseValues.h"

#include "support/ReadFault.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each token of these files is its own number (the date and the list positions aside, which must
// stand in their lists), so the row a token lands in shows which token it is.
QByteArray fixture(const char* name) {
    // A fixture that cannot be opened gives an empty array instead of failing here, so the tests
    // that parse it see an empty file.
    QFile file(QString(TESSARO_FIXTURES) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both files are read once, before any test runs, and every test shares them; tests that change a
// file change a copy.
const QByteArray onRampFile = fixture("compare_onramp_numbered.KEB");
const QByteArray offRampFile = fixture("compare_offramp_numbered.KEB");

// One expected placement: the row of values and the token text that must land in it.
struct Kept {
    int row;
    const char* token;
};

// Qac is in the file twice (tokens 22 and 30) and fp twice (23 and 25).
const Kept kOnRampRows[] = {{0, "11"},  {1, "12"},  {2, "13"},  {3, "14"},  {4, "15"},  {5, "16"},
                            {6, "17"},  {7, "18"},  {8, "19"},  {9, "20"},  {10, "21"}, {11, "30"},
                            {12, "23"}, {13, "24"}, {14, "26"}, {15, "27"}, {16, "28"}, {17, "29"},
                            {18, "31"}, {19, "32"}, {20, "33"}, {21, "34"}, {22, "35"}, {23, "36"},
                            {24, "37"}, {48, "38"}, {49, "39"}};

// The off-ramp layout shares only rows 0, 3, 5, 7, 9 and 13 with the on-ramp one and fills rows 25
// to 47 and row 50 itself; for example, token 12 lands in row 50, not row 1.
const Kept kOffRampRows[] = {
    {0, "11"},  {3, "15"},  {5, "17"},  {7, "19"},  {9, "21"},  {13, "22"}, {25, "13"}, {26, "14"},
    {27, "16"}, {28, "18"}, {29, "20"}, {30, "23"}, {31, "24"}, {32, "25"}, {33, "26"}, {34, "27"},
    {35, "28"}, {36, "29"}, {37, "30"}, {38, "31"}, {39, "32"}, {40, "33"}, {41, "34"}, {42, "35"},
    {43, "36"}, {44, "37"}, {45, "38"}, {46, "39"}, {47, "40"}, {50, "12"}};

// Rows not listed are expected empty, so a token that lands in an unlisted row also fails; every
// row is compared on its own so the failure names it.
template <size_t n> void expectRows(const CaseColumn& c, const Kept (&kept)[n]) {
    std::array<QString, kCaseValueRows> expected;
    for (const Kept& k : kept)
        expected[k.row] = k.token;
    for (int row = 0; row < kCaseValueRows; ++row)
        EXPECT_EQ(c.values[row], expected[row]) << "row " << row;
}

// The same tokens on other lines: all on one line between runs of blanks and tabs.
QByteArray rewrapped(const QByteArray& file) {
    // simplified() turns each line break and run of blanks into one space, and each space then
    // becomes a space, a tab and two spaces; "3\r\n1.5" becomes "3 \t  1.5".
    return file.simplified().replace(" ", " \t  ");
}

} // namespace

TEST(CaseValues, EachLayoutFillsItsRowsFromItsTokens) {
    CaseColumn onRamp;
    readCaseValues(onRampFile, onRamp);
    EXPECT_EQ(onRamp.kind, 0);
    expectRows(onRamp, kOnRampRows);

    CaseColumn offRamp;
    readCaseValues(offRampFile, offRamp);
    EXPECT_EQ(offRamp.kind, 1);
    expectRows(offRamp, kOffRampRows);
}

TEST(CaseValues, RewrappedFilesReadTheSame) {
    for (const QByteArray& file : {onRampFile, offRampFile}) {
        CaseColumn original;
        CaseColumn wrapped;
        readCaseValues(file, original);
        readCaseValues(rewrapped(file), wrapped);
        EXPECT_EQ(wrapped.kind, original.kind);
        EXPECT_EQ(wrapped.values, original.values);
    }
}

TEST(CaseValues, AKindSwitchKeepsTheRowsOnlyTheOtherLayoutNames) {
    CaseColumn c;
    readCaseValues(offRampFile, c);
    // Token 11 is row 0 in both layouts, so it is changed to 3 here; row 0 then tells the on-ramp
    // read apart from the off-ramp one that came before.
    readCaseValues(QByteArray(onRampFile).replace("\r\n11\r\n", "\r\n3\r\n"), c);
    EXPECT_EQ(c.kind, 0);
    // Rows both layouts name take the on-ramp tokens.
    EXPECT_EQ(c.values[0], "3");
    EXPECT_EQ(c.values[3], "14");
    EXPECT_EQ(c.values[5], "16");
    EXPECT_EQ(c.values[7], "18");
    EXPECT_EQ(c.values[9], "20");
    EXPECT_EQ(c.values[13], "24");
    // The off-ramp rows stay.
    EXPECT_EQ(c.values[25], "13");
    EXPECT_EQ(c.values[39], "32");
    EXPECT_EQ(c.values[47], "40");
    EXPECT_EQ(c.values[50], "12");
}

TEST(CaseValues, ResultTextsStayAsTheyStand) {
    // An empty result and an unavailable one, as the off-ramp window saves them.
    QByteArray file = offRampFile;
    // Matching the CRLF on both sides replaces whole tokens only; by kOffRampRows, tokens 25, 33
    // and 32 sit in rows 32, 40 and 39.
    file.replace("\r\n25\r\n", "\r\n???\r\n").replace("\r\n33\r\n", "\r\n-\r\n");
    file.replace("\r\n32\r\n", "\r\n<b>&\"\r\n");
    CaseColumn c;
    readCaseValues(file, c);
    EXPECT_EQ(c.values[32], "???");
    EXPECT_EQ(c.values[40], "-");
    EXPECT_EQ(c.values[39], "<b>&\"");
}

TEST(CaseValues, AFileTheFrameRefusesLeavesTheColumnAsItWas) {
    // Drops the final CRLF and then cuts after the last CRLF left, which removes exactly the last
    // token of a file that ends in CRLF.
    const auto lastTokenCut = [](QByteArray file) {
        file.chop(2);
        return file.left(file.lastIndexOf("\r\n") + 2);
    };
    // Each case pairs an edited copy of a good file with the fault expected: Malformed for a wrong
    // kind, a missing token, a list position outside its list or an overlong token; Conversion for
    // a token in its place that is not a whole number, a date or a number.
    const struct {
        const char* what;
        QByteArray file;
        ReadFault fault;
    } cases[] = {
        {"kind 2", QByteArray(onRampFile).replace(0, 1, "2"), ReadFault::Malformed},
        {"kind not a number", QByteArray(onRampFile).replace(0, 1, "x"), ReadFault::Malformed},
        {"empty file", QByteArray(), ReadFault::Malformed},
        {"on-ramp file one token short", lastTokenCut(onRampFile), ReadFault::Malformed},
        {"off-ramp file one token short", lastTokenCut(offRampFile), ReadFault::Malformed},
        {"lane count not a whole number",
         QByteArray(onRampFile).replace("\r\n11\r\n", "\r\n2.5\r\n"), ReadFault::Conversion},
        {"no date", QByteArray(offRampFile).replace("2024/5/6", "someday"), ReadFault::Conversion},
        {"check mark not a number", QByteArray(offRampFile).replace("\r\n48\r\n", "\r\nyes\r\n"),
         ReadFault::Conversion},
        {"on-ramp design letter before its list",
         QByteArray(onRampFile).replace("\r\n0  \r\n", "\r\n-1  \r\n"), ReadFault::Malformed},
        {"off-ramp speed limit past its list",
         QByteArray(offRampFile).replace("\r\n2  \r\n", "\r\n4  \r\n"), ReadFault::Malformed},
        {"token longer than any field",
         QByteArray(onRampFile).replace("\r\n5\r\n", "\r\n" + QByteArray(256, 'a') + "\r\n"),
         ReadFault::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaseColumn column;
        // Each case starts from a column filled by a good off-ramp read, so a refused read that
        // cleared or changed any row would show against the copy taken before it.
        readCaseValues(offRampFile, column);
        const CaseColumn before = column;
        expectReadFault(c.fault, [&] { readCaseValues(c.file, column); });
        EXPECT_EQ(column.kind, before.kind);
        EXPECT_EQ(column.values, before.values);
    }
}
