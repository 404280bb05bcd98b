#pragma once
// Number texts, never through the user's locale.
#include <QString>

namespace platform {

// C's "%.{digits}g": shortest general form, no trailing zeros or point ("1530", "0.75", "1e+06").
QString formatGeneral(double value, int digits);
// Like formatGeneral but never with an exponent ("1000000", "0.0001").
QString formatPlain(double value, int digits);
// C's "%{width}.{decimals}f" ("%6.3f" of 0.5 is " 0.500").
QString formatFixed(double value, int width, int decimals);

// The class library's text-to-number conversions: blanks around the number are allowed, anything
// else that is not a number raises ConversionError with the class library's message.
float textToFloat(const QString& text);
long double textToExtended(const QString& text);
int textToInt(const QString& text);

// ceil(value of the decimal text x scale), computed exactly on the decimal digits ("0.28" x 100
// gives 28, where a float product would give 29). Raises ConversionError for a non-number.
long long decimalCeiling(const QString& text, long long scale);

} // namespace platform
