#pragma once
// The about box's texts, and the one place where its layout differs between the editions.
#include <QString>

struct AboutBoxTexts {
    QString productName; // the client institute
    QString version;     // the program's title
    int commentsWidth;   // the web address label
    QString legalNotice;
    QString updateCaption;
    QString updateRecord;

    static const AboutBoxTexts& chinese();
    static const AboutBoxTexts& english();
};
