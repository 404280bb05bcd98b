/*
 * Builds the English off-ramp field texts once, on the first call to english(), as function-local
 * statics. The shared wordings come first as their own statics: the range sentences, the two
 * recommended-range questions, the factor-check refusal and the common balance set. The final
 * table then copies these into many members, so changing one shared string changes every message
 * made from it. Question is filled only for the two peak hour factors and the two heavy-vehicle
 * shares, whose range sentences also give a recommendation.
 */
#include "forms/OffRampFieldTexts.h"

// Each static below is initialized once, on the first call and in declaration order, and that
// initialization is thread-safe. Later calls return the same table.
const OffRampFieldTexts& OffRampFieldTexts::english() {
    // Reused as edt_lannum's length, lower, upper and hint, so whichever of these messages
    // appears, the user sees the same range sentence.
    static const QString lanes = "Number of Mainlanes(N) Range:2 ～6 ";
    // Shared by both peak-hour-factor edits for length, lower, upper and hint. The allowed range
    // is 0.25 to 1.00 and the recommended range is 0.75 to 1.00, which phfQuestion repeats.
    static const QString phf = "Peak Hour Factor Range:0.25~1.00(Recommanded:0.75~1.00)";
    // The question of both factor edits, worded for a value such as 0.5, which lies inside 0.25 to
    // 1.00 but outside 0.75 to 1.00.
    static const QString phfQuestion = "Out of Recommandation(0.75~1.00),Continue?";
    // The matching question for both heavy-vehicle share edits, whose recommended span of 15 to 30
    // lies inside the allowed 0 to 100.
    static const QString heavyQuestion = "Out of Recommandation(15~30),Continue?";
    // Length, lower and upper of edt_vfhea. Its hint is a separate literal with the same range and
    // "Suggest" in place of "Recommanded".
    static const QString mainHeavy =
        "% of Heavy Vehicle in Mainlane Range:0 ～ 100(%)(Recommanded:15~30)";
    // The same pattern for edt_vahea; its hint also differs only in that word.
    static const QString decelerationHeavy =
        "% of Heavy Vehicle in Acceleration Lane Range:0 ～ 100(Recommanded:15~30)%";
    // Used for all four of edt_vfpcu's range messages and its hint.
    static const QString pce = "PCE of Heavy Vehicle(Et) Range : 1.0 ～ 10.0";
    // Used for edt_vffw's length, lower and upper. Its hint is a separate literal that begins with
    // "Fw", and its empty message repeats the range inline.
    static const QString fw = "fw Range:0.01 ～ 1.00";
    // Used for all four of edt_ravalue's range messages and its hint.
    static const QString ra = "% of Heavy Vehicle in Mainlane enter Lane 1 range: 0 ～ 100(%)";
    // Shared by edt_Lv's length, lower, upper and hint.
    static const QString lv = "Vehicle Length Range:1.0 ～ 20.0(m)";
    // The same four for edt_Ld; its empty message repeats this range inline instead of using the
    // string.
    static const QString ld = "Vehicle Detector Range:2.0 ～ 10.0(m)";
    // The range messages of both manual flow edits, edt_reviseq1 and edt_reviseqN, which leave
    // empty, question and hint as "".
    static const QString manual = "Flow Rate Range:0 ～ 30000(vph)";
    // Used for both mainFactorCheck and decelerationFactorCheck, so either factor check refuses
    // with the same sentence. The next static, common, is the default wording that several balance
    // sets copy.
    static const QString factorCheck =
        "Peak-15min Flow Rate in Mainlane must be higher than in Acceleration Lane!";
    // The words most of the balance refusals share.
    static const BalanceTexts common{
        .both = "Heavy vehicle flow rate in lane 1,flow rate in inner lane and heavy vehicle flow "
                "rate must be positive!Please increase flow rate in mainlane or decrease flow rate "
                "in deceleration lane!",
        .heavy = "Heavy vehicle flow rate in lane 1 and in inner lane must be positive!Please "
                 "increase flow rate in mainlane or decrease flow rate in deceleration lane!",
        .inner = "Flow rate in inner lane must be positive!Please increase flow rate in mainlane "
                 "or decrease flow rate in deceleration lane!",
        .innerVerdict = "",
    };
    // Must come after the statics above, because its initializers read them, including common's
    // members. decelerationShareAskedBalance, mainShareUpDownBalance and
    // decelerationShareUpDownBalance copy common whole. mainShareBalance differs from it only in
    // innerVerdict, decelerationShareBalance only in inner, and mainShareAskedBalance takes only
    // common.heavy. The two flow balances have their own wording. Only mainShareAskedBalance and
    // mainShareBalance give an innerVerdict; the other sets show nothing there.
    // mainFactorUpDownCaption is not empty, so that refusal is captioned "warning" rather than
    // with the usual caption.
    static const OffRampFieldTexts texts{
        .edt_lannum = {.empty = "Enter Number of Mainlanes(N)!",
                       .length = lanes,
                       .lower = lanes,
                       .upper = lanes,
                       .question = "",
                       .hint = lanes},
        .medt_vfflow = {.empty = "Enter Mainlane Flow Rate !",
                        .length = "Mainlane Peak-Hour Flow Rate Range:0~99999(vph)",
                        .lower = "",
                        .upper = "",
                        .question = "",
                        .hint = "Mainlane Peak-Hour Flow Rate Range:0~99999(vph)"},
        .medt_vaflow = {.empty = "Enter Peak-Hour Flow Rate in Acceleration Lane!",
                        .length = "Reenter Peak-Hour Flow Rate in Acceleration Lane!",
                        .lower = "",
                        .upper = "",
                        .question = "",
                        .hint = "Peak-Hour Flow Rate in Acceleration Lane Range:0~9999(vph)"},
        .edt_vfPHF = {.empty = "Enter Peak-Hour Factor!",
                      .length = phf,
                      .lower = phf,
                      .upper = phf,
                      .question = phfQuestion,
                      .hint = phf},
        .edt_vaPHF = {.empty = "Enter Peak-Hour Factor of Acceleration Lane(0.25~1.00)!",
                      .length = phf,
                      .lower = phf,
                      .upper = phf,
                      .question = phfQuestion,
                      .hint = phf},
        .edt_vfhea = {.empty = "Enter % of Heavy Vehicle in Mainlane(0~100)!",
                      .length = mainHeavy,
                      .lower = mainHeavy,
                      .upper = mainHeavy,
                      .question = heavyQuestion,
                      .hint = "% of Heavy Vehicle in Mainlane Range:0 ～ 100(%)(Suggest:15~30)"},
        .edt_vahea = {.empty = "Enter % of Heavy Vehicle in Acceleration Lane!",
                      .length = decelerationHeavy,
                      .lower = decelerationHeavy,
                      .upper = decelerationHeavy,
                      .question = heavyQuestion,
                      .hint = "% of Heavy Vehicle in Acceleration Lane Range:0 ～ "
                              "100(Suggest:15~30)%"},
        .edt_vfpcu = {.empty = "Enter PCE of Heavy Vehicle(Et)!",
                      .length = pce,
                      .lower = pce,
                      .upper = pce,
                      .question = "",
                      .hint = pce},
        .edt_vffw = {.empty = "Enter fw (0.01 ～ 1.00)!",
                     .length = fw,
                     .lower = fw,
                     .upper = fw,
                     .question = "",
                     .hint = "Fw Range:0.01 ～ 1.00"},
        .edt_ravalue = {.empty = "Enter % of Heavy Vehicle in Mainlane enter Lane 1 !",
                        .length = ra,
                        .lower = ra,
                        .upper = ra,
                        .question = "",
                        .hint = ra},
        .edt_Lv = {.empty = "Enter Vehicle Length!",
                   .length = lv,
                   .lower = lv,
                   .upper = lv,
                   .question = "",
                   .hint = lv},
        .edt_Ld = {.empty = "Enter Vehicle Detector(2.0 ～ 10.0 m)!",
                   .length = ld,
                   .lower = ld,
                   .upper = ld,
                   .question = "",
                   .hint = ld},
        .edt_reviseq1 = {.empty = "",
                         .length = manual,
                         .lower = manual,
                         .upper = manual,
                         .question = "",
                         .hint = ""},
        .edt_reviseqN = {.empty = "",
                         .length = manual,
                         .lower = manual,
                         .upper = manual,
                         .question = "",
                         .hint = ""},
        .comboHint = "Design LOS:A~F",
        .mainFlowBelowDeceleration =
            "Mainlane Flow Rate must be higher than Deceleration Lane Flow Rate!",
        .decelerationFlowAboveMain =
            "Peak-Hour Flow Rate in Mainlane must be higher than in Acceleration Lane!",
        .mainFactorCheck = factorCheck,
        .decelerationFactorCheck = factorCheck,
        .mainFactorUpDownCaption = "warning",
        .mainFlowBalance =
            {.both = "Heavy Vehicle Flow Rate in Lane 1,heavy vehicle flow rate in Inner Lane must "
                     "be positive!Please increase the flow rate in mainlane or decrease the flow "
                     "rate in deceleration lane!",
             .heavy = "Heavy flow rate in Lane 1 and in the inner lane must be positive!Please "
                      "increase the flow rate in mainlane or decrease the flow rate in "
                      "deceleration lane!",
             .inner = "The flow rate in inner lane must be positive!Please increase the flow rate "
                      "in mainlane or decrease the flow rate in deceleration lane!",
             .innerVerdict = ""},
        .decelerationFlowBalance =
            {.both = "Heavy vehicle flow rate in Lane 1,flow rate in inner lane and Heavy vehicle "
                     "flow rate must be positive!Please increase flow rate in mainlane or "
                     "deceleration flow rate in deceleration lane!",
             .heavy = "Heavy Vehicle flow rate in lane 1 and in inner lane must be positive!Please "
                      "increase flow rate in mainlane or decrease flow rate in deceleration lane!",
             .inner = "Flow Rate in Inner Lane must be positive!Please increase flow rate in "
                      "mainlane or decrease the flow rate in deceleration lane!",
             .innerVerdict = ""},
        .mainShareAskedBalance =
            {.both =
                 "Heavy flow rate in lane 1,flow rate in inner lane and Heavy flow rate must be "
                 "positive!Please increase the flow rate in mainlane or decrease flow rate in "
                 "deceleration lane!",
             .heavy = common.heavy,
             .inner = "Flow rate in inner lane must be positive!Please increase flow rate in "
                      "mainlane or decease flow rate in deceleration lane!",
             .innerVerdict = "Flow Rate in inner Lane must be positive!"},
        .mainShareBalance = {.both = common.both,
                             .heavy = common.heavy,
                             .inner = common.inner,
                             .innerVerdict = "Flow Rate in Inner Lane must be positive!"},
        .decelerationShareAskedBalance = common,
        .decelerationShareBalance = {.both = common.both,
                                     .heavy = common.heavy,
                                     .inner = "Flow rate in inner lane must be positive!Please "
                                              "increase flow rate in mainlane or decrease flow "
                                              "rate in deceleration flow rate!",
                                     .innerVerdict = ""},
        .mainShareUpDownBalance = common,
        .decelerationShareUpDownBalance = common,
    };
    // Returns a reference to the static table, which stays valid for the rest of the program.
    return texts;
}
