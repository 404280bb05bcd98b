#pragma once
// Messages and hints of the on-ramp window's numeric edits, by edit name.
#include <QHash>
#include <QString>

struct FieldTexts {
    QString empty;
    QString length;
    QString lower;
    QString upper;
    QString question;
    QString hint;
};

struct OnRampFieldTexts {
    QHash<QString, FieldTexts> fields;
    QString comboHint;
    // The English edition's cross-checks between main line and ramp (empty in Chinese).
    QString mainFlowBelowRamp;
    QString rampFlowAboveMain;
    QString mainRateBelowRamp;
    QString mainFactorCheck;
    QString mainFactorUpDownCheck;
    QString rampFactorCheck;
};

const OnRampFieldTexts& onRampFieldTextsZh();
const OnRampFieldTexts& onRampFieldTextsEn();
const OnRampFieldTexts& onRampFieldTexts();
