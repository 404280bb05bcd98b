#pragma once
// The on-ramp window's report page, from the texts its controls show at the moment of writing.
#include "app/core/Edition.h"
#include "app/core/ReportPieces.h"

#include <QByteArray>
#include <QString>

struct OnRampReportTexts {
    Edition edition = Edition::Chinese;
    // The frame's report pictures; empty when not found at start.
    QString logo_path;
    QString small_logo_path;
    report::SiteTexts site;
    // Geometry and design level.
    QString edt_lannum;
    QString edt_vfpcu;
    QString edt_vffw;
    QString edt_vffp;
    QString cbo_lev;
    QString cbo_lev2;
    QString cbo_limit;
    // Flows at the merge point.
    QString medt_fflow;
    QString medt_vrflow;
    QString edt_vfPHF;
    QString edt_vrPHF;
    QString medt_vfp15;
    QString medt_vrp15;
    QString edt_vfhea;
    QString edt_vrhea;
    QString lab_Qfc1;
    QString lab_Qrc;
    QString lab_Qft;
    QString lab_Qrt;
    // Inner lanes.
    QString edt_small_percent;
    QString edt_rate;
    QString edt_heavy_percent;
    QString lab_Qac;
    QString lab_Pt;
    QString lab_fhv;
    // Results.
    QString lab_check;
    QString lab_vc;
    QString lab_qe;
    QString lab_levshow;
    QString lab_avsshow;
    QString lab_suggest;
};

// The page: head, site table, then the geometry, flow, inner-lane and results tables. The results
// table, the body and the document stay open, as the page has always been written.
QByteArray onRampReport(const OnRampReportTexts& texts);
