#pragma once
// A hint is "short|long": the short part is the tool tip, the long part goes to the status bar.
// A hint without a bar shows the same text in both places.
#include <QString>

namespace platform {

struct Hint {
    QString tip;
    QString status;
};

Hint splitHint(const QString& hint);

} // namespace platform
