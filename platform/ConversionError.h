#pragma once
// The class library's conversion error, raised where a text is not a number or a date.
#include <QString>
#include <stdexcept>

namespace platform {

// The message has the class library's wording.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace platform
