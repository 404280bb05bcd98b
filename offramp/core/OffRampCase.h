#pragma once
// One off-ramp case: every input as the window holds it, as text, starting with the texts of a new
// case, and the texts of the result labels that the project file stores.
#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "app/core/SiteDescription.h"

#include <QString>
#include <QStringList>

struct OffRampCase : SiteDescription {
    static inline const QStringList& levelLetters = ProjectLists::levelLetters; // cbo_lev
    static inline const QStringList& levelDigits = ProjectLists::levelDigits;   // cbo_lev2
    static inline const QStringList& speedLimits = ProjectLists::speedLimits;   // cbo_limit

    // A new window's texts in the given edition; the member defaults are the Chinese edition's.
    static OffRampCase newCase(Edition of = edition());

    // Geometry and factors.
    QString edt_lannum = "2";
    QString edt_vfpcu = "1.5";
    QString edt_vffw = "1.0";
    QString cbo_limit = "100";
    // Demand upstream of the diverge.
    QString medt_vfflow = "0";
    QString medt_vaflow = "0";
    QString edt_vfPHF = "0.9";
    QString edt_vaPHF = "0.9";
    QString edt_vfhea = "20";
    QString edt_vahea = "20";
    // Related parameters.
    QString edt_ravalue = "45";
    QString edt_Lv = "4.4";
    QString edt_Ld = "2.0";
    // Design level.
    QString cbo_lev = "C";
    QString cbo_lev2 = "1";
    // Manual adjustment of the equivalent flows.
    bool chk_revise = false;
    QString edt_reviseq1 = "0";
    QString edt_reviseqN = "0";

    bool operator==(const OffRampCase&) const = default;
};

// The result labels' texts as the window shows them, as far as the project file and the report
// take them.
struct OffRampResults {
    QString label_vfp15;
    QString label_vap15;
    QString lab_Q_1;
    QString lab_Q1h;
    QString lab_f1h;
    QString lab_Q_N;
    QString lab_QNh;
    QString lab_fNh;
    QString lab_qe1;
    QString lab_vc1;
    QString lab_avsshow1;
    QString lab_levshow1;
    QString lab_K1;
    QString lab_qe2;
    QString lab_vc2;
    QString lab_avsshow2;
    QString lab_levshow2;
    QString lab_K2;
    QString lab_q1;
    QString lab_qN;
    QString lab_autorevise_q1;
    QString lab_autorevise_qN;
    // The verdict, which the project file does not keep.
    QString lab_suggest;

    bool operator==(const OffRampResults&) const = default;
};
