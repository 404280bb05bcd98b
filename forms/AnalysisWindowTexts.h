#pragma once
// Texts that both analysis windows share, per edition.
#include "forms/ControlText.h"

#include <QString>

struct AnalysisWindowTexts {
    QString lab_fast;
    QString btn_hide;
    QString btn_openfile;
    QString btn_com;
    QString tabVcLos;
    QString tabSpeedLos;
    QString tabChart;
    QString speedGapHeading;
    QString statusResolution;
    QString statusAutomatic;
    QString statusManual;
    QString statusBackToAutomatic;
    QString toManualMessage;
    QString toAutomaticMessage;
    QString MMenu, M_Manual, M_Auto;
    QString HMenu, HContent, HIndex, HAbout;
    QString shortcutTop;
    QString closePromptBefore; // the prompt is before + display name + after
    QString closePromptAfter;
    QString cbo_lev2; // after the design level's digit list
    // The site description: caption and hint of each text.
    ControlText edt_anaman, edt_compan, DateTimePicker, edt_anatime, edt_FD, edt_junction,
        edt_jurisdict, edt_anayear, edt_prodescript;

    static const AnalysisWindowTexts& chinese();
    static const AnalysisWindowTexts& english();
};
