#pragma once
// The captions of the boxes both analysis windows have, which the shortcut combo and the fields
// repeat; each window's own boxes are in its own texts.
#include <QString>

struct BoxCaptions {
    QString siteDescription;
    QString geometry;
    QString designLevel;
    QString results;

    static const BoxCaptions& chinese();
    static const BoxCaptions& english();
};
