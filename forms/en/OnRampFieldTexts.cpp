/*
 * Builds the English validation and hint messages for the on-ramp input form. One function-local
 * static table maps each input control name to six messages chosen by position, followed by seven
 * standalone messages. The strings shared between entries are declared as earlier function-local
 * statics, so they are initialized before the table that uses them. The table is built on the
 * first call, and later calls return the same instance.
 */
#include "forms/OnRampFieldTexts.h"

// This is a free function rather than a static `english()` member like the other tables, so
// callers reach it by this name.
const OnRampFieldTexts& onRampFieldTextsEn() {
    // `phfRange` and `rampPhf` differ only in how the recommended upper bound is written, so the
    // mainlane and ramp factor fields show slightly different text.
    static const QString phfRange = "Peak Hour Factor Range:0.25 ～ 1.00(Recommanded:0.75~1.00)";
    static const QString rampPhf = "Peak Hour Factor Range:0.25 ～ 1.00(Recommanded:0.75~1.0)";
    // One question string serves both peak-hour factor fields, and one serves both heavy-vehicle
    // share fields; each sits in the fifth slot of its entries.
    static const QString phfQuestion = "Out of Recommandation(0.75~1.00),Continue?";
    static const QString heavyQuestion = "Out of Recommandation(15~30),Continue?";
    static const QString mainHeavy = "% of Heavy Vehicle in Mainlane Range:0 ～ 100(%)";
    static const QString rampHeavy = "% of Heavy Vehicle Range:0 ～ 100(Recommanded:15~30)%";
    // The remaining shared strings are each reused in slots two to four and six of a single
    // field's entry.
    static const QString lanes = "Number of Mainlanes(N) Range:2 ～6 ";
    static const QString pce = "PCE of Heavy Vehicle(Et) Range : 1.0 ～ 10.0";
    static const QString fw = "fw Range:0.01 ～ 1.00";
    static const QString fp = "Driver Character Adj. Factor(fp) Range:0.01 ～ 1.00";
    static const QString small = "% of Car in Mainlane enter Inner Lane Range:0 ～ 100%";
    static const QString heavy = "% of Heavy Vehicle in Mainlane enter Inner Lane Range:0 ～ 100%";
    static const QString rate = "% of Car in Ramp enter Acceleration Lane Range:0 ～ 100(%)";
    // The initializer is positional, so the order of the six strings in each entry and of the
    // seven trailing strings decides which message each one becomes. Reordering them swaps
    // messages without any compile error. Slots with nothing to say hold an empty string. For
    // example, both flow-rate entries leave slots three to five empty, and the two peak-15min
    // entries fill only the first two.
    static const OnRampFieldTexts texts{
        {
            {"medt_fflow",
             {"Enter Mainlane Flow Rate!", "Mainlane Peak-Hour Flow Rate Range:0~99999(vph)", "",
              "", "", "Mainlane Peak-Hour Flow Rate Range:0~99999(vph)"}},
            {"medt_vrflow",
             {"Enter Peak-Hour Flow Rate in Ramp!", "Enter Peak Hour Flow Rate in Ramp!", "", "",
              "", "Ramp Peak-Hour Flow Rate Range:0~9999(vph)"}},
            {"edt_vfPHF",
             {"Enter Peak hour factor in Mainlane!", phfRange, phfRange, phfRange, phfQuestion,
              phfRange}},
            {"edt_vrPHF",
             {rampPhf, rampPhf, rampPhf, rampPhf, phfQuestion,
              "Peak Hour Factor Range:0.25~1.00(Recommanded:0.75~1.00)"}},
            {"medt_vfp15",
             {"Enter Peak-15min Flow Rate in Mainlane!", "Enter Peak-15min Flow Rate in Mainlane!",
              "", "", "", ""}},
            {"medt_vrp15",
             {"Enter Peak-15min Flow Rate in Ramp!", "Enter Peak-15min Flow Rate in Ramp!", "", "",
              "", ""}},
            {"edt_vfhea",
             {"Enter % of Heavy Vehicle(0~100)!", mainHeavy, mainHeavy, mainHeavy, heavyQuestion,
              "% of Heavy Vehicle in Mainlane Range:0 ～ 100(Suggest:15~30)%"}},
            {"edt_vrhea",
             {"Enter % of Heavy Vehicle in Ramp!", rampHeavy, rampHeavy, rampHeavy, heavyQuestion,
              "% of Heavy Vehicle Range:0 ～ 100(Suggest:15~30)%"}},
            {"edt_lannum", {"Enter Number of Mainlanes(N)!", lanes, lanes, lanes, "", lanes}},
            {"edt_vfpcu", {"Enter PCE of Heavy Vehicle(Et)!", pce, pce, pce, "", pce}},
            {"edt_vffw", {"Enter fw (0.01 ～ 1.00)!", fw, fw, fw, "", fw}},
            {"edt_vffp", {"Enter Driver Character Adj. Factor(fp)!", fp, fp, fp, "", fp}},
            {"edt_small_percent",
             {"Enter % of Car in Mainlane enter Inner Lane.", small, small, small, "", small}},
            {"edt_heavy_percent",
             {"Enter % of Heavy Vehicle in Mainlane enter Inner Lane!", heavy, heavy, heavy, "",
              heavy}},
            {"edt_rate",
             {"Enter % of Car in Ramp enter Acceleration Lane!", rate, rate, rate, "", rate}},
        },
        "Design LOS:A~F",
        "Mainlane Flow Rate must be higher than Ramp Flow Rate!",
        "Peak-Hour Flow Rate in Mainlane must be higher than in Ramp!",
        "Peak-15min Flow Rate in Mainlane must be higher than in Ramp!",
        "Peak 15min Flow Rate in Mainlane must be higher than in Ramp!",
        "Peak-15min Flow in Mainlane nust be higher than in Ramp!",
        "Peak-15min Flow Rate in Mainlane must be higher than in Ramp!",
    };
    // Of the seven trailing strings, the first gives the design LOS range and the next six all
    // state that the mainlane flow must exceed the ramp flow, each in its own wording.
    return texts;
}
