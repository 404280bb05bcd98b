#pragma once
// The start dialog's texts.
#include <QString>

struct SttFormTexts {
    QString caption;
    QString items[2]; // new project, open project
    QString browseItem;
    QString ok;
    QString cancel;
};

const SttFormTexts& sttFormTextsZh();
const SttFormTexts& sttFormTextsEn();
// The current edition's texts.
const SttFormTexts& sttFormTexts();
