#pragma once
// The sketch window's texts.
#include <QString>

struct GraFormTexts {
    QString caption;
    QString title; // until the first analysis window puts in its own
};

const GraFormTexts& graFormTextsZh();
const GraFormTexts& graFormTextsEn();
// The current edition's texts.
const GraFormTexts& graFormTexts();
