#pragma once
// The caption and hint of one control.
#include <QString>

struct ControlText {
    QString caption;
    QString hint; // "short|long", or one part
};
