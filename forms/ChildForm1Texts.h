#pragma once
// Captions of the off-ramp window, a member per control or label.
#include <QString>

struct ChildForm1Texts {
    QString newTitle;    // the title of a new case
    QString designTitle; // the title until a new case or a file gives its own
    QString btn_graph;
    QString sketchTitle;
    // Its own boxes.
    QString gbox_para, gbox_flowdata, gbox_check, gbox_revise;
    // The geometry.
    QString edt_lannum, edt_vfpcu, edt_vffw, cbo_limit, limitUnit;
    // The flows upstream of the diverge: the column heads, then the rows.
    QString colMain, colDeceleration, medt_vfflow, edt_vfPHF, label_vfp15, edt_vfhea;
    // The related parameters.
    QString edt_Lv, edt_Ld, edt_ravalue;
    // The results at the check point: the column heads, then the rows.
    QString colLane1, colInnerLane, lab_Q, lab_Qh, lab_fh, lab_qe, lab_avsshow, lab_K, lab_vc,
        lab_levshow, lab_suggest;
    // The adjusted equivalent flows.
    QString colUnadjusted, colAutomatic, chk_revise, rowLane1, rowInnerLane;
    int resultBoxHeight; // the English captions wrap to more lines

    static const ChildForm1Texts& chinese();
    static const ChildForm1Texts& english();
};
