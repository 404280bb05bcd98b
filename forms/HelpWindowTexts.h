/*
 * Each edition's instance comes from chinese() or english(); the English one is defined under en/.
 */
#pragma once
// The help window's texts.
#include <QString>

struct HelpWindowTexts {
    QString contents;
    QString index;
    QString keyword;

    static const HelpWindowTexts& chinese();
    static const HelpWindowTexts& english();
};
