#include "app/core/ProjectFile.h"
#include "onramp/core/OnRampProjectLayout.h"
#include "platform/conversion_error.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Every text differs from its neighbours, so that a token in the wrong place shows.
OnRampCase filledCase() {
    OnRampCase c;
    c.panel_title = "T";
    c.edt_anaman = "an";
    c.DateTimePicker = QDate(2024, 5, 6);
    c.edt_anatime = "at";
    c.edt_FD = "fd";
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
    tokens.text();
    return tokens;
}

} // namespace

TEST(OnRampProjectLayout, WritesFortyThreeLinesInTheLayoutsOrder) {
    QStringList lines = QString::fromUtf8(written(filledCase(), filledResults())).split("\r\n");
    ASSERT_EQ(lines.takeLast(), "");
    const QStringList expected = {"0",    "T",      "an",   "???",  dateToken(QDate(2024, 5, 6)),
                                  "at",   "fd",     "???",  "ju",   "2030",
                                  "pd",   "3",      "4000", "800",  "0.90",
                                  "0.9",  "4445",   "889",  "21",   "22",
                                  "1.6",  "85",     "606",  "0.98", "0.97",
                                  "0.98", "43",     "1",    "3556", "712",
                                  "606",  "889",    "178",  "5",    "0.9",
                                  "1529", " 0.729", "1600", "D3",   "78.25",
                                  "3  ",  "2  ",    "3  "};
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
        EXPECT_TRUE(tokens.atEnd());
    }
}

TEST(OnRampProjectLayout, BlanksGoAndEmptyTextsAreGuarded) {
    OnRampCase c = filledCase();
    c.panel_title = "On ramp\tA";
    c.edt_anaman = " ";
    c.edt_FD = "Freeway 1/North";
    OnRampResults results = filledResults();
    results.lab_qe.clear();
    const QStringList lines = QString::fromUtf8(written(c, results)).split("\r\n");
    EXPECT_EQ(lines[1], "OnrampA");
    EXPECT_EQ(lines[2], "???");
    EXPECT_EQ(lines[6], "Freeway1/North");
    EXPECT_EQ(lines[37], "???");

    TokenReader tokens = afterKind(written(c, results));
    OnRampCase read;
    OnRampResults readResults;
    readOnRampCase(tokens, read, readResults);
    EXPECT_EQ(read.edt_anaman, "");
    EXPECT_EQ(readResults.lab_qe, "???") << "results are read as they stand";
}

// A choice outside its list is written as -1 and read back empty, as the list shows no item then.
TEST(OnRampProjectLayout, ListChoicesGoByPosition) {
    OnRampCase c = filledCase();
    c.cbo_lev = "";
    EXPECT_TRUE(written(c, filledResults()).endsWith("-1  \r\n2  \r\n3  \r\n"));

    QByteArray bytes = written(filledCase(), filledResults());
    bytes.chop(15);
    const struct {
        QByteArray tail;
        bool complete;
        QString lev, lev2, limit;
    } cases[] = {
        {"0 5 0", true, "A", "6", "80"},
        {"6 -1 4", true, "", "", ""},
        {"5 0", false, "F", "1", "110"}, // a short file: the last list keeps its choice
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.tail.constData());
        TokenReader tokens = afterKind(bytes + t.tail);
        OnRampCase read = filledCase();
        OnRampResults results;
        if (t.complete)
            readOnRampCase(tokens, read, results);
        else
            EXPECT_THROW(readOnRampCase(tokens, read, results), platform::ConversionError);
        EXPECT_EQ(read.cbo_lev, t.lev);
        EXPECT_EQ(read.cbo_lev2, t.lev2);
        EXPECT_EQ(read.cbo_limit, t.limit);
    }
}

TEST(OnRampProjectLayout, ADateThatIsNoDateStopsTheReadingThere) {
    QByteArray bytes = written(filledCase(), filledResults());
    bytes.replace(dateToken(QDate(2024, 5, 6)).toUtf8(), "someday");
    TokenReader tokens = afterKind(bytes);
    OnRampCase read;
    OnRampResults results;
    EXPECT_THROW(readOnRampCase(tokens, read, results), platform::ConversionError);
    EXPECT_EQ(read.panel_title, "T");
    EXPECT_EQ(read.edt_anaman, "an");
    EXPECT_EQ(read.edt_anatime, "");
    EXPECT_EQ(read.edt_lannum, "2");
}
