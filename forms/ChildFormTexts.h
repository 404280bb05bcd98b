#pragma once
// Captions of the on-ramp window, a member per control or label.
#include <QString>

struct ChildFormTexts {
    QString newTitle;    // the title of a new case
    QString designTitle; // the title until a new case shows its own
    QString btn_graph;
    QString sketchTitle;
    // Its own boxes.
    QString gbox_flowdata, gbox_innerflow;
    // The flows: the column heads, then the rows.
    QString colMain, colRamp, medt_fflow, edt_vfPHF, medt_vfp15, edt_vfhea;
    // The geometry.
    QString edt_lannum, edt_vfpcu, edt_vffw, edt_vffp, cbo_limit;
    // The inner lanes.
    QString edt_small_percent, edt_heavy_percent, edt_rate;
    // The results.
    QString lab_Qac, lab_Pt, lab_fhv, lab_check, lab_vc, lab_qe, lab_levshow, lab_avsshow,
        lab_suggest;
    int resultBoxHeight; // the English captions wrap to more lines

    static const ChildFormTexts& chinese();
    static const ChildFormTexts& english();
};
