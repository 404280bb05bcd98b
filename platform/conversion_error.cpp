/*
 * Carries the message as the exception's what(), converted to a std::string.
 */
#include "platform/conversion_error.h"

namespace platform {

ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

} // namespace platform
