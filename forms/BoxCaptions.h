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

    static const BoxCaptions& chinese();
    static const BoxCaptions& english();
};
