#pragma once
// The captions of the analysis windows' boxes, which the shortcut combo and the fields repeat.
#include <QString>

struct BoxCaptions {
    QString siteDescription;
    QString geometry;
    QString mergeFlows;
    QString designLevel;
    QString innerFlow;
    QString results;
    // The off-ramp window's own boxes.
    QString divergeFlows;
    QString parameters;
    QString checkPoint;
    QString revise;

    static const BoxCaptions& chinese();
    static const BoxCaptions& english();
};
