/*
 * Checks the off-ramp diverge calculation against worked cases: each case edits the new window's
 * inputs, runs calculateDiverge with the three speed tables read from the data folder, and
 * compares the result labels it names, the state of the revise controls and the two chart flows.
 * Results are optional texts, so a label the calculation leaves alone reads "unset", while "-" is
 * a text it sets for a result that does not apply. Two smaller tests check the English edition's
 * verdict and that texts pass member by member from the case into DivergeInputs and from
 * DivergeResults into the window's labels.
 */
#include "offramp/core/DivergeComputation.h"
#include "support/ScopedEdition.h"

#include <QDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Label = std::optional<QString> DivergeResults::*;
using Expected = std::vector<std::pair<Label, QString>>;

// Verdict texts of the Chinese edition as the worked cases expect them: kWorse where the inner
// lane reaches E6 or F6 against the design level C3, kFits where both lanes reach C3; cases
// without an inner-lane level expect an empty verdict instead.
const QString kWorse = "分析結果不能滿足設計服務水準，建議可增加車道數。";
const QString kFits = "分析結果符合設計服務水準。";

// The new window's inputs, with 5 m vehicles over 1.4 m detectors and a design level of C3.
DivergeInputs newCase() {
    // In member order, as the third test lists them: lannum 2, vfpcu 1.5, a main-line flow of 0
    // with peak hour factor 0.9 and heavy-vehicle share 20, the same for the deceleration lane,
    // lane-width factor 1.0, lane-1 share 45 and speed limit 100. With no deceleration flow Q1 =
    // exp(7.227) rounds up to 1377, the Q_1 of the first case.
    return {"2",   "1.5", "0", "0.9", "20",  "0", "0.9", "20",
            "1.0", "45",  "5", "1.4", "100", "C", "3"};
}

// A file that cannot be read gives an empty SpeedTable rather than stopping the test, so the loss
// shows only in the expectations that look a speed up in that table.
SpeedTable tableOf(const char* name) {
    return readSpeedTable(QDir(TESSARO_DATA_DIR).filePath(name)).value_or(SpeedTable{});
}

using R = DivergeResults;

// Each case starts from newCase() and lists only the inputs it changes and the labels it works
// out; any label left out of a case goes unchecked there.
TEST(DivergeComputationTest, WorkedCases) {
    const DivergeSpeedTables tables{tableOf("KEB_avs1.ini"), tableOf("KEB_avs2.ini"),
                                    tableOf("KEB_avs3.ini")};
    // labels pairs a member of DivergeResults with the text it must hold; chart gives the expected
    // first and second chart flows, where -1 is itself a value the calculation reports for a flow
    // without a result and only -2 skips the comparison.
    struct Case {
        const char* what;
        void (*edit)(DivergeInputs&);
        Expected labels;
        ReviseControls revise;
        std::pair<float, float> chart;
    } cases[] = {
        // q1 = ceil(float(1377 / 0.9f)) = ceil(1530.00004 as a float, 1530); lane 1 over avs2
        // between 1500 (71.7) and 1600 (61.2) gives about 68.55: V/C 0.927 is D, the gap of about
        // 31.5 is 5; occupancy 6.4 x (1530 / 68.55) / 10 = 14.28.
        {"a new case",
         [](DivergeInputs&) {},
         {{&R::vfp15, "0"},
          {&R::vap15, "0"},
          {&R::Q_1, "1377"},
          {&R::Q_N, "-"},
          {&R::Q1h, "0"},
          {&R::f1h, "1"},
          {&R::qe1, "1530"},
          {&R::q1, "-"},
          {&R::QNh, "0"},
          {&R::fNh, "-"},
          {&R::qe2, "-"},
          {&R::qN, "-"},
          {&R::autorevise_q1, "-"},
          {&R::autorevise_qN, "-"},
          {&R::vc1, " 0.927"},
          {&R::levshow1, "D5"},
          {&R::denshow1, "22.3"},
          {&R::K1, "14.28"},
          {&R::avsshow2, "-"},
          {&R::denshow2, "-"},
          {&R::K2, "-"},
          {&R::vc2, "-"},
          {&R::levshow2, "-"},
          {&R::suggest, ""}},
         ReviseControls::Disabled,
         {1530, -1}},
        // 900 / 0.9f is 1000.0000265: above 1000 as a double, exactly 1000 once a float.
        {"900 and 900",
         [](DivergeInputs& in) { in.vfflow = in.vaflow = "900"; },
         {{&R::vfp15, "1001"}, {&R::vap15, "1000"}},
         ReviseControls::Disabled,
         {-2, -1}},
        // Three lanes: QN = ceil(3048 / 2); inner lane over avs1 between 1650 (86.5) and 1700
        // (84.8): 85.004, density 1694 / 85.004 = 19.93, occupancy 12.75; V/C 0.737 is C, gap
        // 14.996 is 3. Lane 1 at 1258 over avs2: 91.5 - 0.58 x 4.9 = 88.66, C3.
        {"N 3, 4500 and 500",
         [](DivergeInputs& in) {
             // vfp15 is 5001 because 4500 / 0.9f lies just above 5000 in double arithmetic, as in
             // the 900 case; vap15 is ceil(500 / 0.9) = ceil(555.6). Q_1 is exp(7.227 - 0.737 x
             // 0.5) rounded up to 952, leaving 4500 - 500 - 952 = 3048 for the two inner lanes.
             in.lannum = "3";
             in.vfflow = "4500";
             in.vaflow = "500";
         },
         {{&R::vfp15, "5001"},
          {&R::vap15, "556"},
          {&R::Q_1, "952"},
          {&R::Q_N, "1524"},
          {&R::Q1h, "360"},
          {&R::f1h, "0.841"},
          {&R::qe1, "1258"},
          {&R::q1, "1258"},
          {&R::QNh, "0"},
          {&R::fNh, "1"},
          {&R::qN, "1694"},
          {&R::qe2, "1694"},
          {&R::autorevise_q1, "1374"},
          {&R::autorevise_qN, "1579"},
          {&R::vc1, " 0.762"},
          {&R::avsshow1, "88.7"},
          {&R::levshow1, "C3"},
          {&R::vc2, " 0.737"},
          {&R::avsshow2, "85.0"},
          {&R::denshow2, "19.9"},
          {&R::K2, "12.75"},
          {&R::levshow2, "C3"},
          {&R::suggest, kFits}},
         ReviseControls::Enabled,
         {1258, 1694}},
        // Two lanes: inner lane over avs3 between 1900 (63.1) and 1950 (59.2): 60.06; V/C
        // 1939 / 2000 = 0.9695 is E, gap 39.9 is 6.
        {"N 2, 3000 and 300",
         [](DivergeInputs& in) {
             // With two lanes the remainder 3000 - 300 - 1104 = 1596 all goes to the single inner
             // lane, so Q_N equals it undivided.
             in.vfflow = "3000";
             in.vaflow = "300";
         },
         {{&R::Q_1, "1104"},
          {&R::Q_N, "1596"},
          {&R::Q1h, "243"},
          {&R::f1h, "0.9009"},
          {&R::q1, "1362"},
          {&R::QNh, "297"},
          {&R::fNh, "0.9149"},
          {&R::qN, "1939"},
          {&R::autorevise_q1, "1536"},
          {&R::autorevise_qN, "1766"},
          {&R::avsshow2, "60.1"},
          {&R::levshow2, "E6"},
          {&R::suggest, kWorse}},
         ReviseControls::Enabled,
         {1362, 1939}},
        // Q1 = 569 at 1200; 7000 / 6 < 1800: ceil((5950 - 1769) / 3) = ceil(1393.67).
        {"N 5, 7000 and 1200",
         [](DivergeInputs& in) {
             // 1769 is Q1 + Qd = 569 + 1200. Below the threshold of 1800 on flow / 6 the main-line
             // flow is first scaled by 0.85 (7000 x 0.85 = 5950) and the remainder is split over
             // 3; at or above it the whole flow less 1769 is split over 4, as the next three cases
             // show.
             in.lannum = "5";
             in.vfflow = "7000";
             in.vaflow = "1200";
         },
         {{&R::Q_1, "569"}, {&R::Q_N, "1394"}},
         ReviseControls::Enabled,
         {-2, -2}},
        // 11000 / 6 >= 1800: ceil((11000 - 1769) / 4) = ceil(2307.75).
        {"N 5, 11000 and 1200",
         [](DivergeInputs& in) {
             in.lannum = "5";
             in.vfflow = "11000";
             in.vaflow = "1200";
         },
         {{&R::Q_N, "2308"}},
         ReviseControls::Enabled,
         {-2, -2}},
        // 10800 / 6 is exactly 1800: ceil(9031 / 4) = ceil(2257.75).
        {"N 5, 10800 and 1200",
         [](DivergeInputs& in) {
             // The boundary itself takes the division by 4, so a strict comparison at the
             // threshold would change this Q_N.
             in.lannum = "5";
             in.vfflow = "10800";
             in.vaflow = "1200";
         },
         {{&R::Q_N, "2258"}},
         ReviseControls::Enabled,
         {-2, -2}},
        // 10799 / 6 < 1800: ceil((9179.15 - 1769) / 3) = ceil(2470.05).
        {"N 5, 10799 and 1200",
         [](DivergeInputs& in) {
             // One vehicle fewer falls below the threshold: 10799 x 0.85 = 9179.15 less 1769, over
             // 3 lanes, gives a Q_N of 2471, higher than the 2258 of 10800.
             in.lannum = "5";
             in.vfflow = "10799";
             in.vaflow = "1200";
         },
         {{&R::Q_N, "2471"}},
         ReviseControls::Enabled,
         {-2, -2}},
        // R = 447 but R' = 2550 - 2553 < 0. H = 140, Q1h 63, f1h = 1 / (63 / 253 x 0.5 + 1) =
        // 0.8893, q1 = ceil(253 / (0.9 x 0.8893)) = ceil(316.1).
        {"N 4, 3000 and 2300",
         [](DivergeInputs& in) {
             // With R' below zero there is no inner-lane result: Q_N, q1 and both revise
             // suggestions are "-", the verdict is empty and the revise controls stay disabled,
             // yet lane 1 still gets qe1 = 317 and level A1.
             in.lannum = "4";
             in.vfflow = "3000";
             in.vaflow = "2300";
         },
         {{&R::Q_1, "253"},
          {&R::Q_N, "-"},
          {&R::qe1, "317"},
          {&R::q1, "-"},
          {&R::autorevise_q1, "-"},
          {&R::autorevise_qN, "-"},
          {&R::levshow1, "A1"},
          {&R::vc2, "-"},
          {&R::levshow2, "-"},
          {&R::suggest, ""}},
         ReviseControls::Disabled,
         {317, -1}},
        // H = 275.4, Q1h = ceil(123.93), f1h = 1 / (124 / 1377 x 0.5 + 1) = 0.9569,
        // q1 = ceil(1377 / (0.9 x 0.9569)) = ceil(1598.9).
        {"N 2, 1377 and 0 (R = 0)",
         [](DivergeInputs& in) { in.vfflow = "1377"; },
         {{&R::Q_N, "-"}, {&R::qe1, "1599"}, {&R::q1, "-"}, {&R::levshow2, "-"}, {&R::suggest, ""}},
         ReviseControls::Disabled,
         {1599, -1}},
        // No heavy vehicles and PHF 1: q1 = qN = ceil(1377 / 0.0459) = 30000, beyond every table:
        // level = V/C letter + 6. Adjusted: 60000 / 2.15 = 27906.98, 69000 / 2.15 = 32093.02.
        {"both flows exactly 30000",
         [](DivergeInputs& in) {
             // 2754 = 2 x 1377 with no deceleration flow, so Q1 and R are both 1377; with factors
             // of 1 and no heavy vehicles only vffw divides, landing exactly on 30000, which still
             // leaves the revise controls enabled.
             in.vfflow = "2754";
             in.vfPHF = in.vaPHF = "1";
             in.vfhea = in.vahea = "0";
             in.vffw = "0.0459";
         },
         {{&R::q1, "30000"},
          {&R::qN, "30000"},
          {&R::autorevise_q1, "27907"},
          {&R::autorevise_qN, "32094"},
          {&R::avsshow1, "-"},
          {&R::denshow1, "-"},
          {&R::K1, "-"},
          {&R::vc1, "18.182"},
          {&R::levshow1, "F6"},
          {&R::avsshow2, "-"},
          {&R::denshow2, "-"},
          {&R::K2, "-"},
          {&R::vc2, "15.000"},
          {&R::levshow2, "F6"},
          {&R::suggest, kWorse}},
         ReviseControls::Enabled,
         {30000, 30000}},
        // ceil(1377 / 0.04589) = ceil(30006.5).
        {"both flows above 30000",
         [](DivergeInputs& in) {
             // Just past 30000 the controls are disabled and reset, while both chart flows are
             // still given.
             in.vfflow = "2754";
             in.vfPHF = in.vaPHF = "1";
             in.vfhea = in.vahea = "0";
             in.vffw = "0.04589";
         },
         {{&R::q1, "30007"}, {&R::qN, "30007"}},
         ReviseControls::DisabledAndReset,
         {30007, 30007}},
        // H = 3000 x 0.2 - 300 x 2.5 = -150: every heavy-vehicle result goes, lane 1 included,
        // while QN = 3000 - 300 - 1104 still shows.
        {"heavy-vehicle balance below 0",
         [](DivergeInputs& in) {
             // vahea 250 outweighs the main line's heavy vehicles; both chart flows come back as
             // -1, the value for a flow with no result.
             in.vfflow = "3000";
             in.vaflow = "300";
             in.vahea = "250";
         },
         {{&R::Q_N, "1596"},
          {&R::Q1h, "-"},
          {&R::f1h, "-"},
          {&R::qe1, "-"},
          {&R::q1, "-"},
          {&R::QNh, "-"},
          {&R::fNh, "-"},
          {&R::qe2, "-"},
          {&R::qN, "-"},
          {&R::autorevise_q1, "-"},
          {&R::autorevise_qN, "-"},
          {&R::avsshow1, "-"},
          {&R::denshow1, "-"},
          {&R::K1, "-"},
          {&R::vc1, "-"},
          {&R::levshow1, "-"},
          {&R::levshow2, "-"},
          {&R::suggest, ""}},
         ReviseControls::Disabled,
         {-1, -1}},
        // One lane would divide by N - 1 = 0; seven lanes are outside the rules.
        {"one lane",
         [](DivergeInputs& in) {
             // q1 is "-" and the inner-lane chart flow -1; seven lanes give the same Q_N, qN and
             // levshow2 but leave q1 unchecked.
             in.lannum = "1";
             in.vfflow = "3000";
             in.vaflow = "300";
         },
         {{&R::Q_N, "-"}, {&R::qN, "-"}, {&R::q1, "-"}, {&R::levshow2, "-"}},
         ReviseControls::Disabled,
         {-2, -1}},
        {"seven lanes",
         [](DivergeInputs& in) {
             in.lannum = "7";
             in.vfflow = "3000";
             in.vaflow = "300";
         },
         {{&R::Q_N, "-"}, {&R::qN, "-"}, {&R::levshow2, "-"}},
         ReviseControls::Disabled,
         {-2, -1}},
        // ceil(-0.5 / 0.9) is negative zero.
        {"negative zero",
         [](DivergeInputs& in) { in.vfflow = in.vaflow = "-0.5"; },
         {{&R::vfp15, "0"}, {&R::vap15, "0"}},
         ReviseControls::Disabled,
         {-2, -1}},
    };
    // Fresh inputs and a fresh DivergeResults for every case, so no text left by an earlier case
    // can meet a later expectation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DivergeInputs inputs = newCase();
        c.edit(inputs);
        DivergeResults results;
        calculateDiverge(inputs, tables, results);
        for (const auto& [label, text] : c.labels)
            EXPECT_EQ((results.*label).value_or("unset"), text);
        EXPECT_EQ(results.revise, c.revise);
        // chartFlows must be set in every case, even the heavy-vehicle one with no flows; ASSERT
        // ends the whole test here, before the dereferences below.
        ASSERT_TRUE(results.chartFlows);
        // -2 marks a flow the case does not work out.
        if (c.chart.first != -2) {
            EXPECT_EQ(results.chartFlows->first, c.chart.first);
        }
        if (c.chart.second != -2) {
            EXPECT_EQ(results.chartFlows->second, c.chart.second);
        }
    }
}

// The English edition words the verdict of the three-lane worked case (C3 against C3) its own way.
TEST(DivergeComputationTest, EnglishVerdict) {
    // The verdict text is chosen inside calculateDiverge, so the edition must be switched before
    // the call.
    const ScopedEdition english(Edition::English);
    DivergeInputs inputs = newCase();
    // The same inputs as the worked case "N 3, 4500 and 500", whose Chinese verdict is kFits.
    inputs.lannum = "3";
    inputs.vfflow = "4500";
    inputs.vaflow = "500";
    DivergeResults results;
    calculateDiverge(inputs,
                     {tableOf("KEB_avs1.ini"), tableOf("KEB_avs2.ini"), tableOf("KEB_avs3.ini")},
                     results);
    EXPECT_EQ(results.suggest, QString("Recommandation:Result fits design LOS."));
}

// Each input text goes to its own member, and each result reached lands in its own label.
TEST(DivergeComputationTest, CaseTextsInAndLabelTextsOut) {
    OffRampCase c;
    QString* const fields[] = {&c.edt_lannum, &c.edt_vfpcu,   &c.medt_vfflow, &c.edt_vfPHF,
                               &c.edt_vfhea,  &c.medt_vaflow, &c.edt_vaPHF,   &c.edt_vahea,
                               &c.edt_vffw,   &c.edt_ravalue, &c.edt_Lv,      &c.edt_Ld,
                               &c.cbo_limit,  &c.cbo_lev,     &c.cbo_lev2};
    // Each field holds its own place number, so two members taken in swapped order show as two
    // wrong numbers.
    for (int i = 0; i < std::ssize(fields); ++i)
        *fields[i] = QString::number(i);
    // divergeInputsOf takes the case's texts as they stand into DivergeInputs.
    const DivergeInputs in = divergeInputsOf(c);
    const QString taken[] = {in.lannum, in.vfpcu, in.vfflow, in.vfPHF, in.vfhea,
                             in.vaflow, in.vaPHF, in.vahea,  in.vffw,  in.ravalue,
                             in.Lv,     in.Ld,    in.limit,  in.lev,   in.lev2};
    for (int i = 0; i < std::ssize(taken); ++i)
        EXPECT_EQ(taken[i], QString::number(i));

    DivergeResults computed;
    // Each computed text is its member's own name, so a result sent to the wrong label shows by
    // name; denshow1, denshow2 and suggest stay unset here.
    computed.vfp15 = "vfp15";
    computed.vap15 = "vap15";
    computed.Q_1 = "Q_1";
    computed.Q_N = "Q_N";
    computed.Q1h = "Q1h";
    computed.f1h = "f1h";
    computed.qe1 = "qe1";
    computed.q1 = "q1";
    computed.QNh = "QNh";
    computed.fNh = "fNh";
    computed.qN = "qN";
    computed.qe2 = "qe2";
    computed.autorevise_q1 = "autorevise_q1";
    computed.autorevise_qN = "autorevise_qN";
    computed.avsshow1 = "avsshow1";
    computed.K1 = "K1";
    computed.vc1 = "vc1";
    computed.levshow1 = "levshow1";
    computed.avsshow2 = "avsshow2";
    computed.K2 = "K2";
    computed.vc2 = "vc2";
    // levshow2 not reached: its label keeps its text.
    OffRampResults shown;
    shown.lab_levshow2 = "C3";
    // takeDivergeResults writes into an existing OffRampResults: only results holding a value
    // overwrite their labels.
    takeDivergeResults(computed, shown);
    OffRampResults expected;
    expected.label_vfp15 = "vfp15";
    expected.label_vap15 = "vap15";
    expected.lab_Q_1 = "Q_1";
    expected.lab_Q_N = "Q_N";
    expected.lab_Q1h = "Q1h";
    expected.lab_f1h = "f1h";
    expected.lab_qe1 = "qe1";
    expected.lab_q1 = "q1";
    expected.lab_QNh = "QNh";
    expected.lab_fNh = "fNh";
    expected.lab_qN = "qN";
    expected.lab_qe2 = "qe2";
    expected.lab_autorevise_q1 = "autorevise_q1";
    expected.lab_autorevise_qN = "autorevise_qN";
    expected.lab_avsshow1 = "avsshow1";
    expected.lab_K1 = "K1";
    expected.lab_vc1 = "vc1";
    expected.lab_levshow1 = "levshow1";
    expected.lab_avsshow2 = "avsshow2";
    expected.lab_K2 = "K2";
    expected.lab_vc2 = "vc2";
    expected.lab_levshow2 = "C3";
    // The whole struct is compared at once, so a write to any label not set in expected fails as
    // well.
    EXPECT_EQ(shown, expected);
}

} // namespace
