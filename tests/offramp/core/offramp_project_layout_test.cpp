#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "offramp/core/OffRampProjectLayout.h"
#include "platform/ConversionError.h"

#include "support/ReadFault.h"
#include "support/ScopedEdition.h"

#include <gtest/gtest.h>

namespace {

// Every text differs from its neighbours, so that a token in the wrong place shows.
OffRampCase filledCase() {
    OffRampCase c;
    c.panel_title = "T";
    c.edt_anaman = "an";
    c.edt_compan = "co";
    // Written as 2024/5/6 in the Chinese edition and as 5/6/2024 in the English one, without
    // leading zeros.
    c.DateTimePicker = QDate(2024, 5, 6);
    c.edt_anatime = "at";
    c.edt_FD = "fd";
    c.edt_junction = "jn";
    c.edt_jurisdict = "ju";
    c.edt_anayear = "2030";
    c.edt_prodescript = "pd";
    c.edt_lannum = "3";
    c.edt_ravalue = "46";
    c.medt_vfflow = "3000";
    c.medt_vaflow = "800";
    c.edt_vfPHF = "0.95";
    c.edt_vaPHF = "0.85";
    c.edt_vfhea = "21";
    c.edt_vahea = "22";
    c.edt_vfpcu = "1.6";
    c.edt_vffw = "0.97";
    c.edt_Lv = "4.5";
    c.edt_Ld = "2.2";
    c.cbo_lev = "D";
    c.chk_revise = true;
    c.cbo_lev2 = "3";
    c.cbo_limit = "110";
    c.edt_reviseq1 = "1460";
    c.edt_reviseqN = "2160";
    return c;
}

OffRampResults filledResults() {
    OffRampResults r;
    r.label_vfp15 = "3158";
    r.label_vap15 = "942";
    r.lab_Q_1 = "1234";
    r.lab_Q1h = "120";
    r.lab_f1h = "0.91";
    r.lab_Q_N = "1924";
    r.lab_QNh = "510";
    r.lab_fNh = "0.8";
    r.lab_qe1 = "1400";
    r.lab_vc1 = " 0.700";
    r.lab_avsshow1 = "75.5";
    r.lab_levshow1 = "C2";
    r.lab_K1 = "12.3";
    r.lab_qe2 = "2100";
    r.lab_vc2 = " 1.050";
    r.lab_avsshow2 = "-";
    r.lab_levshow2 = "F";
    r.lab_q1 = "1500";
    r.lab_qN = "2200";
    r.lab_autorevise_q1 = "1450";
    r.lab_autorevise_qN = "2150";
    return r;
}

// Every test builds its bytes here, so the kind line always leads them.
QByteArray written(const OffRampCase& c, const OffRampResults& r) {
    ProjectWriter file;
    writeOffRampCase(file, c, r);
    return file.bytes();
}

// The reader after the kind, as the frame hands it to the window.
TokenReader afterKind(const QByteArray& bytes) {
    // text() reads the kind token and throws it away.
    TokenReader tokens(bytes);
    tokens.text();
    return tokens;
}

} // namespace

// Only the lane-1 share (45 against 40) and edt_Lv (4.4 against 1.0) differ between the two
// editions' new cases.
TEST(OffRampProjectLayout, NewCasesOfBothEditions) {
    const OffRampCase zh = OffRampCase::newCase(Edition::Chinese);
    const OffRampCase en = OffRampCase::newCase(Edition::English);
    const struct {
        const char* name;
        QString zh, en, expectedZh, expectedEn;
    } cases[] = {
        {"edt_lannum", zh.edt_lannum, en.edt_lannum, "2", "2"},
        {"edt_ravalue", zh.edt_ravalue, en.edt_ravalue, "45", "40"},
        {"medt_vfflow", zh.medt_vfflow, en.medt_vfflow, "0", "0"},
        {"medt_vaflow", zh.medt_vaflow, en.medt_vaflow, "0", "0"},
        {"edt_vfPHF", zh.edt_vfPHF, en.edt_vfPHF, "0.9", "0.9"},
        {"edt_vaPHF", zh.edt_vaPHF, en.edt_vaPHF, "0.9", "0.9"},
        {"edt_vfhea", zh.edt_vfhea, en.edt_vfhea, "20", "20"},
        {"edt_vahea", zh.edt_vahea, en.edt_vahea, "20", "20"},
        {"edt_vfpcu", zh.edt_vfpcu, en.edt_vfpcu, "1.5", "1.5"},
        {"edt_vffw", zh.edt_vffw, en.edt_vffw, "1.0", "1.0"},
        {"edt_Lv", zh.edt_Lv, en.edt_Lv, "4.4", "1.0"},
        {"edt_Ld", zh.edt_Ld, en.edt_Ld, "2.0", "2.0"},
        {"cbo_limit", zh.cbo_limit, en.cbo_limit, "100", "100"},
        {"cbo_lev", zh.cbo_lev, en.cbo_lev, "C", "C"},
        {"cbo_lev2", zh.cbo_lev2, en.cbo_lev2, "1", "1"},
        {"edt_reviseq1", zh.edt_reviseq1, en.edt_reviseq1, "0", "0"},
        {"edt_reviseqN", zh.edt_reviseqN, en.edt_reviseqN, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.zh, c.expectedZh);
        EXPECT_EQ(c.en, c.expectedEn);
    }
    // The manual revise starts unticked in both editions.
    EXPECT_FALSE(zh.chk_revise);
    EXPECT_FALSE(en.chk_revise);
}

TEST(OffRampProjectLayout, WritesFortyFourLinesInTheLayoutsOrder) {
    ScopedEdition chinese(Edition::Chinese);
    const QByteArray expected = "1\r\n"
                                "T\r\n"
                                "an\r\n"
                                "co\r\n"
                                "2024/5/6\r\n"
                                "at\r\n"
                                "fd\r\n"
                                "jn\r\n"
                                "ju\r\n"
                                "2030\r\n"
                                "pd\r\n"
                                "3 \r\n"
                                "46 \r\n"
                                "3000 800\r\n"
                                "0.95 0.85\r\n"
                                "3158 942\r\n"
                                "21 22\r\n"
                                "1.6 0.97 4.5 2.2\r\n"
                                "1234\r\n"
                                "120\r\n"
                                "0.91  \r\n"
                                "1924\r\n"
                                "510\r\n"
                                "0.8\r\n"
                                "1400\r\n"
                                " 0.700\r\n"
                                "75.5\r\n"
                                "C2\r\n"
                                "12.3\r\n"
                                "2100\r\n"
                                " 1.050\r\n"
                                "-\r\n"
                                "F\r\n"
                                "???\r\n"
                                "1500\r\n"
                                "2200\r\n"
                                "1450\r\n"
                                "2150\r\n"
                                "1460\r\n"
                                "2160\r\n"
                                "3  \r\n"
                                "1\r\n"
                                "2  \r\n"
                                "3  \r\n";
    EXPECT_EQ(written(filledCase(), filledResults()), expected);
}

// A guarded empty text takes the place of its whole line, blanks included.
TEST(OffRampProjectLayout, GuardsBlanksAndTheEditionsDate) {
    const struct {
        const char* name;
        Edition edition;
        void (*change)(OffRampCase&, OffRampResults&);
        int line;
        QByteArray expected;
    } cases[] = {
        {"an empty lane-1 factor", Edition::Chinese,
         [](OffRampCase&, OffRampResults& r) { r.lab_f1h.clear(); }, 21, "???"},
        {"an empty analyst", Edition::Chinese,
         [](OffRampCase& c, OffRampResults&) { c.edt_anaman.clear(); }, 3, "???"},
        {"a title with blanks", Edition::Chinese,
         [](OffRampCase& c, OffRampResults&) { c.panel_title = "Off ramp A"; }, 2, "OfframpA"},
        {"unticked", Edition::Chinese,
         [](OffRampCase& c, OffRampResults&) { c.chk_revise = false; }, 42, "0"},
        {"no design level", Edition::Chinese,
         [](OffRampCase& c, OffRampResults&) { c.cbo_lev.clear(); }, 41, "-1  "},
        {"the English date", Edition::English, [](OffRampCase&, OffRampResults&) {}, 5, "5/6/2024"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        ScopedEdition scope(t.edition);
        OffRampCase c = filledCase();
        OffRampResults r = filledResults();
        t.change(c, r);
        // Splitting on LF leaves the CR on each line and one empty piece after the last CRLF,
        // hence 45 pieces and the "\r" added to each expectation.
        const QList<QByteArray> lines = written(c, r).split('\n');
        ASSERT_EQ(lines.size(), 45);
        EXPECT_EQ(lines[t.line - 1], t.expected + "\r");
    }
}

TEST(OffRampProjectLayout, ACaseComesBackAsItWasWritten) {
    for (Edition e : {Edition::Chinese, Edition::English}) {
        ScopedEdition scope(e);
        // Each edition writes and reads both its new case and a filled one, with the edition's own
        // date format.
        for (OffRampCase c : {OffRampCase::newCase(e), filledCase()}) {
            // A new case's title comes from the window; without one every later token would shift.
            c.panel_title = "T";
            // Day 14 is no month, so a reader that swapped day and month in either format could
            // not give this date back.
            c.DateTimePicker = QDate(2026, 12, 14);
            OffRampResults results = filledResults();
            // An empty result goes out as the guard and must come back empty, not as the guard's
            // text.
            results.lab_K2.clear();
            TokenReader tokens = afterKind(written(c, results));
            OffRampCase read;
            OffRampResults readResults;
            readOffRampCase(tokens, read, readResults);
            EXPECT_EQ(read, c);
            OffRampResults expected = results;
            expected.lab_vc1 = "0.700"; // the tokens do not keep a leading blank
            expected.lab_vc2 = "1.050";
            EXPECT_EQ(readResults, expected);
            // The read must take every token the writer put out, leaving none behind.
            EXPECT_TRUE(tokens.atEnd());
        }
    }
}

TEST(OffRampProjectLayout, AShortFileIsNoCase) {
    QByteArray bytes = written(filledCase(), filledResults());
    // Those five bytes are all of "3  \r\n", so the file ends one token short.
    bytes.chop(5); // the speed limit's line
    TokenReader tokens = afterKind(bytes);
    OffRampCase read;
    OffRampResults results;
    EXPECT_THROW(readOffRampCase(tokens, read, results), MalformedProjectFile);
}

// Every token the window converts is converted while reading, so that no window meets it.
TEST(OffRampProjectLayout, ATokenThatIsNoCaseEndsTheReading) {
    using enum ReadFault;
    // token indexes the list built below, 0 being the kind: 1 is the title, 4 the date, 11 the
    // lane count, 13 and 14 the two flows, 22 the lane-width factor, 24 the detector length, 45
    // and 46 the manual flows, 47 to 50 the design letter, check mark, design digit and speed
    // limit. List positions run 0 to 5 for both design lists and 0 to 3 for speed limits.
    const struct {
        const char* name;
        int token;
        QByteArray text;
        ReadFault fault;
    } cases[] = {
        {"a title of 256 bytes", 1, QByteArray(256, 'x'), Malformed},
        {"no date", 4, "someday", Conversion},
        {"lanes not whole", 11, "2.5", Conversion},
        {"a lane-1 share not whole", 12, "4.5", Conversion},
        {"a lone point as a flow", 14, ".", Conversion},
        {"a decimal comma in a peak hour factor", 16, "0,9", Conversion},
        {"a peak rate is taken as it stands", 17, "x", None},
        {"a letter in a heavy-vehicle share", 20, "2O", Conversion},
        {"a heavy-vehicle share with decimals", 19, "20.5", None},
        // Whole-number inputs are also read by the calculation as decimal numbers, and the flows
        // by the flow cross-checks as whole numbers.
        {"a hexadecimal lane-1 share", 12, "$3", Conversion},
        {"a C-style hexadecimal lane-1 share", 12, "0x3", Conversion},
        {"a main-line flow not whole", 13, "3000.5", Conversion},
        {"a main-line flow past a whole number's range", 13, "3.4e38", Conversion},
        {"a detector length past a float's range", 24, "1e39", Conversion},
        // Valid alone, but the lane flows it gives overflow to infinity, which the calculation
        // cannot read back.
        {"a lane-width factor that overflows the lane flows", 22, "1e-36", Conversion},
        {"a lone point as a manual flow", 45, ".", Conversion},
        {"a decimal comma in the lane-width factor", 22, "1,0", Conversion},
        {"a letter in the detector length", 24, "2m", Conversion},
        {"a result is taken as it stands", 30, "x", None},
        {"a letter in a manual flow", 46, "q", Conversion},
        {"a letter in a list position", 47, "a", Conversion},
        {"the last design letter", 47, "5", None},
        {"a design letter before its list", 47, "-1", Malformed},
        {"a design letter past its list", 47, "6", Malformed},
        {"a letter as the check mark", 48, "y", Conversion},
        {"the last design digit", 49, "5", None},
        {"a design digit before its list", 49, "-1", Malformed},
        {"a design digit past its list", 49, "6", Malformed},
        {"the first speed limit", 50, "0", None},
        {"a speed limit before its list", 50, "-1", Malformed},
        {"a speed limit past its list", 50, "4", Malformed},
    };
    // simplified() turns every CRLF and run of blanks into one space: 44 lines, five of which hold
    // 2, 2, 2, 2 and 4 values, give the 51 tokens.
    const QList<QByteArray> good = written(filledCase(), filledResults()).simplified().split(' ');
    ASSERT_EQ(good.size(), 51);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> tokens = good;
        tokens[c.token] = c.text;
        // Joined with CRLF again so that only the changed token differs from a written file.
        TokenReader reader = afterKind(tokens.join("\r\n"));
        OffRampCase read;
        OffRampResults results;
        // For the None cases the reader must accept the token as it stands.
        expectReadFault(c.fault, [&] { readOffRampCase(reader, read, results); });
    }
}

TEST(OffRampProjectLayout, TheCheckMarkIsTickedOnlyByOne) {
    const QList<QByteArray> good = written(filledCase(), filledResults()).simplified().split(' ');
    // Only "1" ticks; "2" reads as unticked like "0", whereas a letter is a conversion error, as
    // the previous test shows.
    for (const auto& [mark, ticked] : {std::pair{"1", true}, {"0", false}, {"2", false}}) {
        SCOPED_TRACE(mark);
        QList<QByteArray> tokens = good;
        tokens[48] = mark;
        // Joined with single blanks: the reader splits on any whitespace and needs no line breaks.
        TokenReader reader = afterKind(tokens.join(" "));
        OffRampCase read;
        OffRampResults results;
        readOffRampCase(reader, read, results);
        EXPECT_EQ(read.chk_revise, ticked);
    }
}
