/*
 * Checks the on-ramp project layout: writeOnRampCase writes an OnRampCase and its OnRampResults
 * through a ProjectWriter as lines ended by CR LF, and readOnRampCase reads them back from a
 * TokenReader. afterKind consumes the kind token first, as the frame does, so every read here
 * starts at the title. The tests pin the exact 43-line order, the round trip, the stripping of
 * blanks and the guarding of empty texts, list choices by position, and the fault each bad token
 * raises. The last test checks the kind token itself.
 */
#include "app/core/ProjectFile.h"
#include "onramp/core/OnRampProjectLayout.h"
#include "platform/CodePage.h"
#include "platform/ConversionError.h"

#include "support/ReadFault.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every text differs from its neighbours, so that a token in the wrong place shows.
OnRampCase filledCase() {
    OnRampCase c;
    c.panel_title = "T";
    c.edt_anaman = "an";
    c.edt_compan = "co";
    c.DateTimePicker = QDate(2024, 5, 6);
    c.edt_anatime = "at";
    c.edt_FD = "fd";
    c.edt_junction = "jn";
    c.edt_jurisdict = "ju";
    c.edt_anayear = "2030";
    c.edt_prodescript = "pd";
    c.edt_lannum = "3";
    c.medt_fflow = "4000";
    c.medt_vrflow = "800";
    c.medt_vfp15 = "4445";
    c.medt_vrp15 = "889";
    c.edt_vfhea = "21";
    c.edt_vrhea = "22";
    c.edt_vfpcu = "1.6";
    c.edt_vffp = "0.98";
    c.edt_vffw = "0.97";
    c.edt_small_percent = "43";
    c.edt_heavy_percent = "1";
    c.cbo_lev = "D";
    c.cbo_lev2 = "3";
    c.cbo_limit = "110";
    return c;
}

OnRampResults filledResults() {
    OnRampResults r;
    // lab_vc keeps a leading blank, which is written as it stands but lost on reading.
    r.lab_Qfc1 = "3556";
    r.lab_Qrc = "712";
    r.lab_Qac = "606";
    r.lab_Qft = "889";
    r.lab_Qrt = "178";
    r.lab_Pt = "5";
    r.lab_fhv = "0.9";
    r.lab_check = "1529";
    r.lab_vc = " 0.729";
    r.lab_qe = "1600";
    r.lab_levshow = "D3";
    r.lab_avsshow = "78.25";
    return r;
}

QByteArray written(const OnRampCase& c, const OnRampResults& r) {
    ProjectWriter file;
    writeOnRampCase(file, c, r);
    return file.bytes();
}

// The reader after the kind, as the frame hands it to the window.
TokenReader afterKind(const QByteArray& bytes) {
    TokenReader tokens(bytes);
    // The first token is the kind, "0" for an on-ramp case.
    tokens.text();
    return tokens;
}

} // namespace

TEST(OnRampProjectLayout, WritesFortyThreeLinesInTheLayoutsOrder) {
    QStringList lines = QString::fromUtf8(written(filledCase(), filledResults())).split("\r\n");
    // The final CR LF leaves an empty last element after the split, removed here.
    ASSERT_EQ(lines.takeLast(), "");
    const QStringList expected = {
        "0",   "T",    "an",   "co",     "2024/5/6", "at",   "fd",    "jn",  "ju",  "2030", "pd",
        "3",   "4000", "800",  "0.90",   "0.9",      "4445", "889",   "21",  "22",  "1.6",  "85",
        "606", "0.98", "0.97", "0.98",   "43",       "1",    "3556",  "712", "606", "889",  "178",
        "5",   "0.9",  "1529", " 0.729", "1600",     "D3",   "78.25", "3  ", "2  ", "3  "};
    EXPECT_EQ(lines, expected);
}

TEST(OnRampProjectLayout, ACaseComesBackAsItWasWritten) {
    const OnRampCase cases[] = {OnRampCase{}, filledCase()};
    for (OnRampCase c : cases) {
        // A new case's title comes from the window; without one every later token would shift.
        c.panel_title = "T";
        c.DateTimePicker = QDate(2026, 12, 14);
        const OnRampResults results = filledResults();
        TokenReader tokens = afterKind(written(c, results));
        OnRampCase read;
        OnRampResults readResults;
        readOnRampCase(tokens, read, readResults);
        EXPECT_EQ(read, c);
        OnRampResults expected = results;
        expected.lab_vc = "0.729"; // the tokens do not keep a leading blank
        EXPECT_EQ(readResults, expected);
        // The reader must stop exactly at the end, with no token left over.
        EXPECT_TRUE(tokens.atEnd());
    }
}

TEST(OnRampProjectLayout, BlanksGoAndEmptyTextsAreGuarded) {
    OnRampCase c = filledCase();
    c.panel_title = "On ramp\tA";
    c.edt_anaman = " ";
    c.edt_compan = "\v\f\r\n\x01"; // nothing but control characters: guarded after stripping
    c.edt_anatime = QString("a\vb\x7f\x1b"
                            "c") +
                    QChar(0) + "d";
    c.edt_junction = QString::fromUtf8("甲\u3000乙"); // an ideographic space is no ASCII blank
    c.edt_FD = "Freeway 1/North";
    OnRampResults results = filledResults();
    results.lab_qe.clear();
    // The bytes are decoded from code page 950 before splitting, so that the Chinese line compares
    // as text.
    const QStringList lines = platform::cp950::decode(written(c, results)).split("\r\n");
    EXPECT_EQ(lines[1], "OnrampA");
    EXPECT_EQ(lines[2], "???");
    EXPECT_EQ(lines[3], "???");
    // DEL, ESC and NUL are dropped along with the vertical tab.
    EXPECT_EQ(lines[5], "abcd");
    EXPECT_EQ(lines[6], "Freeway1/North");
    EXPECT_EQ(lines[7], QString::fromUtf8("甲\u3000乙"));
    EXPECT_EQ(lines[37], "???");

    TokenReader tokens = afterKind(written(c, results));
    OnRampCase read;
    OnRampResults readResults;
    readOnRampCase(tokens, read, readResults);
    EXPECT_EQ(read.edt_anaman, "");
    EXPECT_EQ(readResults.lab_qe, "???") << "results are read as they stand";
}

// A choice outside its list is written as -1, a position that the reader refuses.
TEST(OnRampProjectLayout, ListChoicesGoByPosition) {
    OnRampCase c = filledCase();
    c.cbo_lev = "";
    EXPECT_TRUE(written(c, filledResults()).endsWith("-1  \r\n2  \r\n3  \r\n"));

    QByteArray bytes = written(filledCase(), filledResults());
    // The last three lines take 5 bytes each, which is 15 in all. The tails put the three
    // positions on one line, and the reader separates them by blanks.
    bytes.chop(15);
    const struct {
        QByteArray tail;
        QString lev, lev2, limit;
    } cases[] = {
        {"0 5 0", "A", "6", "80"},
        {"5 0 3", "F", "1", "110"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.tail.constData());
        TokenReader tokens = afterKind(bytes + t.tail);
        // Starting from choices D, 3 and 110 shows that the reader overwrites each one.
        OnRampCase read = filledCase();
        OnRampResults results;
        readOnRampCase(tokens, read, results);
        EXPECT_EQ(read.cbo_lev, t.lev);
        EXPECT_EQ(read.cbo_lev2, t.lev2);
        EXPECT_EQ(read.cbo_limit, t.limit);
    }
}

// Every token the window converts is converted while reading, so that no window meets it.
TEST(OnRampProjectLayout, ATokenThatIsNoCaseEndsTheReading) {
    using enum ReadFault;
    const struct {
        const char* name;
        int token;
        QByteArray text;
        ReadFault fault;
    } cases[] = {
        {"a title of 255 bytes", 1, QByteArray(255, 'x'), None},
        {"a title of 256 bytes", 1, QByteArray(256, 'x'), Malformed},
        {"a 10 MB token", 2, QByteArray(10 << 20, '7'), Malformed},
        {"no date", 4, "someday", Conversion},
        {"lanes not whole", 11, "2.5", Conversion},
        {"a lone point as a flow", 12, ".", Conversion},
        {"a decimal comma in a peak hour factor", 14, "0,9", Conversion},
        {"a letter in a heavy-vehicle share", 18, "2O", Conversion},
        // Whole-number inputs are also read by the calculation as decimal numbers, and the flows
        // and rates by the flow cross-checks as whole numbers.
        {"a hexadecimal heavy-vehicle share", 18, "$3", Conversion},
        {"a hexadecimal share entering the lane", 21, "0x3", Conversion},
        {"an exponent in the share entering the lane", 21, "1e1", Conversion},
        {"a main-line flow not whole", 12, "3000.5", Conversion},
        {"a ramp rate not whole", 17, "1.2e+05", Conversion},
        {"a peak hour factor past a float's range", 14, "1e39", Conversion},
        {"a tiny lane-width factor", 24, "1e-30", None},
        {"a decimal comma in the lane-width factor", 24, "1,0", Conversion},
        {"a result is taken as it stands", 37, "x", None},
        {"a letter in a list position", 40, "a", Conversion},
        {"a design letter before its list", 40, "-1", Malformed},
        {"a design letter past its list", 40, "6", Malformed},
        {"a design digit before its list", 41, "-1", Malformed},
        {"a design digit past its list", 41, "6", Malformed},
        {"a speed limit before its list", 42, "-1", Malformed},
        {"a speed limit past its list", 42, "4", Malformed},
    };
    // The writer strips blanks, so each of the 43 lines is one token and the token index equals
    // the line index.
    const QList<QByteArray> good = written(filledCase(), filledResults()).simplified().split(' ');
    ASSERT_EQ(good.size(), 43);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> tokens = good;
        tokens[c.token] = c.text;
        TokenReader reader = afterKind(tokens.join("\r\n"));
        OnRampCase read;
        OnRampResults results;
        expectReadFault(c.fault, [&] { readOnRampCase(reader, read, results); });
    }
    // Dropping the final list position must be refused as malformed.
    TokenReader oneShort = afterKind(good.mid(0, 42).join("\r\n"));
    OnRampCase read;
    OnRampResults results;
    EXPECT_THROW(readOnRampCase(oneShort, read, results), MalformedProjectFile);
}

TEST(ProjectFileTokens, TheKindIsZeroOrOne) {
    const struct {
        QByteArray bytes;
        int kind; // -1: refused
    } cases[] = {
        {"0 x", 0},
        {"\r\n 1\r\n", 1},
        {"2", -1},
        {"00", -1},
        {"+1", -1},
        {"", -1},
        {" \t\r\n\v\f", -1},
        {"\xEF\xBB\xBF"
         "0",
         -1},
        {"\x01\x02\xff", -1},
    };
    for (const auto& c : cases) {
        // The bytes are traced in hex because several cases are not printable.
        SCOPED_TRACE(c.bytes.toHex().constData());
        TokenReader tokens(c.bytes);
        if (c.kind < 0)
            EXPECT_THROW(tokens.kind(), MalformedProjectFile);
        else
            EXPECT_EQ(tokens.kind(), c.kind);
    }
}
