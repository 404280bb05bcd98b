#pragma once
// One on-ramp case: every input as the window holds it, as text, starting with the texts of a new
// case, and the texts of the result labels. The project file, the computation and the report all
// take their texts from here.
#include "app/core/Edition.h"
#include "app/core/ProjectFile.h"
#include "app/core/SiteDescription.h"

#include <QString>
#include <QStringList>

struct OnRampCase : SiteDescription {
    // The items of the three lists; the project file keeps a choice by its position.
    static inline const QStringList& levelLetters = ProjectLists::levelLetters; // cbo_lev
    static inline const QStringList& levelDigits = ProjectLists::levelDigits;   // cbo_lev2
    static inline const QStringList& speedLimits = ProjectLists::speedLimits;   // cbo_limit

    // A new window's texts in the given edition: the member defaults, the same in both editions.
    static OnRampCase newCase(Edition = edition()) { return {}; }

    // Geometry and factors.
    QString edt_lannum = "2";
    QString edt_vfpcu = "1.5";
    QString edt_vffw = "1.0";
    QString edt_vffp = "1.0";
    QString cbo_limit = "100";
    // Demand at the merge point.
    QString medt_fflow = "0";
    QString medt_vrflow = "0";
    QString edt_vfPHF = "0.90";
    QString edt_vrPHF = "0.9";
    QString medt_vfp15 = "0";
    QString medt_vrp15 = "0";
    QString edt_vfhea = "20";
    QString edt_vrhea = "20";
    // Design level.
    QString cbo_lev = "C";
    QString cbo_lev2 = "1";
    // Inner-lane shares.
    QString edt_small_percent = "60";
    QString edt_heavy_percent = "75";
    QString edt_rate = "85";

    bool operator==(const OnRampCase&) const = default;
};

// The result labels' texts as the window shows them; the report and the project file take them
// as they are.
struct OnRampResults {
    QString lab_Qfc1;
    QString lab_Qft;
    QString lab_Qrc;
    QString lab_Qrt;
    QString lab_Qac;
    QString lab_check;
    QString lab_Pt;
    QString lab_fhv;
    QString lab_qe;
    QString lab_vc;
    QString lab_avsshow;
    QString lab_bpershow;
    QString lab_levshow;
    QString lab_suggest;

    bool operator==(const OnRampResults&) const = default;
};
