/*
 * Builds the Chinese validation messages for the off-ramp input form. Each input control gets six
 * named messages: `empty`, `length`, `lower`, `upper`, `question` and `hint`. These are followed
 * by flow-comparison texts and eight flow-balance message sets. Strings reused by several entries
 * are function-local statics declared first, because statics in one function are initialized in
 * declaration order and the later initializers read them. Everything is built on the first call
 * and returned by reference afterwards.
 */
#include "forms/OffRampFieldTexts.h"

// The returned reference points to static data, so callers may keep it for the program's lifetime.
const OffRampFieldTexts& OffRampFieldTexts::chinese() {
    // The shared range strings fill the `length`, `lower` and `upper` slots of one field each.
    // Several fields spell out their own `hint` or `length` instead, for example when the hint
    // omits the colon.
    static const QString lanes = "主線車道數範圍2 ～ 6";
    static const QString phfQuestion = "超過建議值域(0.75~1.00)，是否確定繼續?";
    static const QString heavyQuestion = "超過建議值域(15~30)，是否確定繼續?";
    static const QString mainPhf = "主線尖峰小時係數範圍:0.25 ～ 1.00";
    static const QString decelerationPhf = "減速車道尖峰小時係數範圍:0.25 ～ 1.00";
    static const QString mainHeavy = "主線大車比例範圍:0 ～ 100";
    static const QString decelerationHeavy = "減速車道大車比例範圍:0 ～ 100";
    static const QString pce = "主線大車之小客車當量範圍1.0 ～ 10.0";
    static const QString fw = "車道及路肩寬調整因素範圍:0.01 ～ 1.00";
    static const QString ra = "主線重車使用第一車道比值範圍 0 ～ 100";
    static const QString lv = "車輛長度範圍1.0 ～ 20.0";
    static const QString ld = "車輛偵測器長度範圍2.0 ～ 10.0";
    static const QString q1 = "流率範圍0 ～ 30000";
    static const QString qN = "對等流率範圍0 ～ 30000";
    // `mainBelow` serves both `mainFlowBelowDeceleration` and `mainFactorCheck`, so changing it
    // changes both messages.
    static const QString mainBelow = "主線流率必須大於等於減速車道流率";
    // `balance` holds the messages shown when a derived lane flow would fall below zero: `both`
    // when heavy and inner flows fail, `heavy` for heavy flows, and `inner` for the inner lane
    // only. Its `innerVerdict` is left empty.
    static const BalanceTexts balance{
        .both = "第一車道大車流率、最內側車道流率和大車流率必須大於等於0，"
                "請增加主線流率或減少減速車道流率",
        .heavy = "第一車道大車流率和最內側車道大車流率必須大於等於0，"
                 "請增加主線流率或減少減速車道流率",
        .inner = "最內側車道流率必須大於等於0，請增加主線流率或減少減速車道流率",
        .innerVerdict = "",
    };
    // `mainShare` reuses the three texts of `balance` and adds only an `innerVerdict`. It must
    // stay declared after `balance`, or it would read that object before initialization.
    static const BalanceTexts mainShare{
        .both = balance.both,
        .heavy = balance.heavy,
        .inner = balance.inner,
        .innerVerdict = "最內側車道流率必須大於等於0",
    };
    // Designated initializers must follow the declaration order in `OffRampFieldTexts`.
    // `edt_reviseq1` and `edt_reviseqN` fill only their three range slots and leave `empty`,
    // `question` and `hint` blank. Of the eight balance sets, the two main-share sets use
    // `mainShare` and five others use `balance`. `decelerationShareUpDownBalance` reuses `balance`
    // for `heavy` and `inner` but has its own `both` text, which names the inner lane's
    // heavy-vehicle flow.
    static const OffRampFieldTexts texts{
        .edt_lannum = {.empty = "輸入主線車道數(2~6)",
                       .length = lanes,
                       .lower = lanes,
                       .upper = lanes,
                       .question = "",
                       .hint = lanes},
        .medt_vfflow = {.empty = "輸入主線流率",
                        .length = "請重新輸入主線流率",
                        .lower = "",
                        .upper = "",
                        .question = "",
                        .hint = "主線尖峰小時需求流率範圍0~99999"},
        .medt_vaflow = {.empty = "輸入減速車道流率",
                        .length = "請重新輸入減速車道流率",
                        .lower = "",
                        .upper = "",
                        .question = "",
                        .hint = "減速車道尖峰小時需求流率範圍0~9999"},
        .edt_vfPHF = {.empty = "主線輸入尖峰小時係數(0.25~1.00)",
                      .length = mainPhf,
                      .lower = mainPhf,
                      .upper = mainPhf,
                      .question = phfQuestion,
                      .hint = "主線尖峰小時係數範圍0.25 ～ 1.00"},
        .edt_vaPHF = {.empty = "輸入減速車道尖峰小時係數(0.25~1.00)",
                      .length = "減速車道尖峰小時係數範圍0.25 ～ 1.00",
                      .lower = decelerationPhf,
                      .upper = decelerationPhf,
                      .question = phfQuestion,
                      .hint = "減速車道尖峰小時係數範圍0.25 ～ 1.00"},
        .edt_vfhea = {.empty = "輸入主線大車比例(0~100)",
                      .length = "主線大車比例範圍0 ～ 100",
                      .lower = mainHeavy,
                      .upper = mainHeavy,
                      .question = heavyQuestion,
                      .hint = "主線大車比例範圍0 ～ 100"},
        .edt_vahea = {.empty = "輸入減速車道大車比例(0~100)",
                      .length = "減速車道大車比例範圍0 ～ 100",
                      .lower = decelerationHeavy,
                      .upper = decelerationHeavy,
                      .question = heavyQuestion,
                      .hint = "減速車道大車比例範圍0 ～ 100"},
        .edt_vfpcu = {.empty = "輸入主線大車之小客車當量(1.0~10.0)",
                      .length = pce,
                      .lower = pce,
                      .upper = pce,
                      .question = "",
                      .hint = "大車之小客車當量範圍1.0 ～ 10.0"},
        .edt_vffw = {.empty = "輸入車道及路肩寬調整因素(0.01~1.00)",
                     .length = fw,
                     .lower = fw,
                     .upper = fw,
                     .question = "",
                     .hint = "車道及路肩寬調整因數範圍0.01 ～ 1.00"},
        .edt_ravalue = {.empty = "輸入主線重車使用第一車道比值",
                        .length = ra,
                        .lower = ra,
                        .upper = ra,
                        .question = "",
                        .hint = "主線重車使用第一車道比值範圍0 ～ 100"},
        .edt_Lv = {.empty = "輸入車輛長度",
                   .length = lv,
                   .lower = lv,
                   .upper = lv,
                   .question = "",
                   .hint = lv},
        .edt_Ld = {.empty = "輸入車輛偵測器長度",
                   .length = ld,
                   .lower = ld,
                   .upper = ld,
                   .question = "",
                   .hint = ld},
        .edt_reviseq1 =
            {.empty = "", .length = q1, .lower = q1, .upper = q1, .question = "", .hint = ""},
        .edt_reviseqN =
            {.empty = "", .length = qN, .lower = qN, .upper = qN, .question = "", .hint = ""},
        .comboHint = "設計服務水準選擇值A~F",
        .mainFlowBelowDeceleration = mainBelow,
        .decelerationFlowAboveMain = "減速車道流率必須小於等於主線流率",
        .mainFactorCheck = mainBelow,
        .decelerationFactorCheck = "減速車道尖峰15分鐘流率必須小於等於主線尖峰15分鐘流率",
        .mainFactorUpDownCaption = "",
        .mainFlowBalance = balance,
        .decelerationFlowBalance = balance,
        .mainShareAskedBalance = mainShare,
        .mainShareBalance = mainShare,
        .decelerationShareAskedBalance = balance,
        .decelerationShareBalance = balance,
        .mainShareUpDownBalance = balance,
        .decelerationShareUpDownBalance =
            {.both = "第一車道大車流率、最內側車道流率和最內側車道大車流率必須大於等於0，"
                     "請增加主線流率或減少減速車道流率",
             .heavy = balance.heavy,
             .inner = balance.inner,
             .innerVerdict = ""},
    };
    // Every call returns the same instance built on the first call.
    return texts;
}
