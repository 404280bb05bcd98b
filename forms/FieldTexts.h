#pragma once
// The messages and hint of one numeric edit of an analysis window.
#include <QString>

struct FieldTexts {
    QString empty;
    QString length;
    QString lower;
    QString upper;
    QString question;
    QString hint;
};
