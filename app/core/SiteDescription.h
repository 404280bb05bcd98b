#pragma once
// The case title and site description that both analysis kinds keep, named after their controls.
#include <QDate>
#include <QString>

struct SiteDescription {
    QString panel_title;
    QString edt_anaman;
    QString edt_compan;
    QDate DateTimePicker;
    QString edt_anatime;
    QString edt_FD;
    QString edt_junction;
    QString edt_jurisdict;
    QString edt_anayear;
    QString edt_prodescript;

    bool operator==(const SiteDescription&) const = default;
};
