/*
 * Returns the Chinese labels for the on-ramp child form, keyed by the names of the controls they
 * label, built once and returned by reference.
 */
#include "forms/ChildFormTexts.h"

const ChildFormTexts& ChildFormTexts::chinese() {
    // The member order must match the declaration in `ChildFormTexts`, since designated
    // initializers may not be reordered. `designTitle` is left empty here, and `resultBoxHeight`
    // is the only numeric member; it is stored with the strings so that each language table
    // carries its own result-box height.
    static const ChildFormTexts texts{
        .newTitle = "進口匝道和匝道匯流區運轉分析",
        .designTitle = "",
        .btn_graph = "進口匝道示意圖",
        .sketchTitle = "進口匝道路段圖示",
        .gbox_flowdata = "併入點之流率資料",
        .gbox_innerflow = "主線內車道流率比例",
        .colMain = "主線",
        .colRamp = "匝道",
        .medt_fflow = "尖峰小時流率(Qv)",
        .edt_vfPHF = "尖峰小時係數(PHF)",
        .medt_vfp15 = "尖峰15分鐘流率(Q)",
        .edt_vfhea = "大車比例",
        .edt_lannum = "主線車道數(N)",
        .edt_vfpcu = "大車之小客車當量(Et)",
        .edt_vffw = "車道及路肩寬調整因素(fw)",
        .edt_vffp = "駕駛員特性調整因素(fp)",
        .cbo_limit = "行車速限",
        .edt_small_percent = "主線小車使用內車道比例(m)",
        .edt_heavy_percent = "主線大車使用內車道比例(m2)",
        .edt_rate = "匝道小車進入加速車道比例",
        .lab_Qac = "加速車道之小車流率",
        .lab_Pt = "內車道大車比例(Pt)",
        .lab_fhv = "大車調整因數(fhv)",
        .lab_check = "檢核點上各內車道的流率(qi)",
        .lab_vc = "V/C",
        .lab_qe = "基本狀況下之對等流率(qe)",
        .lab_levshow = "服務水準(LOS)",
        .lab_avsshow = "平均行車速率",
        .lab_suggest = "建議",
        .resultBoxHeight = 165,
    };
    return texts;
}
