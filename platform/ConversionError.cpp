/*
 * Keeps the message as UTF-8 bytes, which message() reads back as UTF-8.
 */
#include "platform/ConversionError.h"

namespace platform {

ConversionError::ConversionError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

} // namespace platform
