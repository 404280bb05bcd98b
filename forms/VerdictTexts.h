#pragma once
// The sentences that judge a result against the design level of service.
#include <QString>

struct VerdictTexts {
    QString worseThanDesign;
    QString betterThanDesign;
    QString fitsDesign;

    static const VerdictTexts& chinese();
    static const VerdictTexts& english();
};
