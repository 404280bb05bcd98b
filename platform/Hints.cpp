/*
 * Only the first bar splits a hint: any later bars stay in the status text.
 */
#include "platform/Hints.h"

namespace platform {

Hint splitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

} // namespace platform
