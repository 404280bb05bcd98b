#pragma once
// The start dialog's texts.
#include <QString>

struct SttFormTexts {
    QString caption;
    QString items[2]; // new project, open project
    QString browseItem;
    QString ok;
    QString cancel;

    static const SttFormTexts& chinese();
    static const SttFormTexts& english();
};
