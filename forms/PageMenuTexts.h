#pragma once
// The items of the pages' own menus that the frame's menus do not already name.
#include <QString>

struct PageMenuTexts {
    QString back;
    QString forward;
    QString selectAll;

    static const PageMenuTexts& chinese();
    static const PageMenuTexts& english();
};
