#pragma once
// The boundary that keeps exceptions out of the event loop.
#include "platform/ConversionError.h"

#include <QString>
#include <stdexcept>

namespace platform {

// The application's exception dialog: stop icon, application title, the message.
void showException(const std::exception& error);

// Runs an event handler; an exception it raises is shown and goes no further.
template <typename Handler> void guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showException(error);
    } catch (...) {
        showException(std::runtime_error(""));
    }
}

// The application title that the exception dialog (and the single-instance guard) use.
QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace platform
