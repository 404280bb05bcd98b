/*
 * Formats doubles with std::to_chars and checks number text with its own grammar, so neither
 * depends on the process locale. All three formatters go through toChars, and formatPlain rebuilds
 * a form without an exponent from the scientific digits and exponent. textToExtended and
 * decimalCeiling share parseDecimal, which checks the text and splits it into sign, digit string
 * and power of ten. textToExtended then hands the checked text to strtold_l under a cached C
 * locale, while decimalCeiling multiplies the digit string exactly. textToInt parses decimal or
 * hexadecimal digits by itself, and every rejected text raises ConversionError through floatError
 * or intError.
 */
#include "platform/Numbers.h"

#include "platform/ConversionError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace platform {
namespace {

std::string toChars(double value, std::chars_format format, int precision) {
    // Room for 309 integer digits, the precision, sign, point and exponent.
    std::string buffer(size_t(340 + std::max(precision, 0)), '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    // Cuts the zero-filled buffer back to the characters that to_chars wrote.
    buffer.resize(size_t(result.ptr - buffer.data()));
    return buffer;
}

ConversionError floatError(const QString& text) {
    return ConversionError("'" + text + "' is not a valid floating point value");
}

ConversionError intError(const QString& text) {
    return ConversionError("'" + text + "' is not a valid integer value");
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Beyond this any exponent gives infinity or zero; saturating keeps the sum from overflowing.
constexpr long long kExponentLimit = 1'000'000'000;

// A number text the class library accepts: [sign] digits [. digits] [e [sign] digits].
struct DecimalText {
    std::string text; // ASCII, without the surrounding blanks
    bool negative = false;
    std::string digits;     // integer and fraction digits, without the point
    long long exponent = 0; // the value is digits x 10^exponent
};

// Only U+0020 blanks are trimmed, and any non-ASCII character rejects the text, so each char
// copied into s is one byte. A point may come before, between or after the digits ("5.", ".5"),
// but at least one digit is needed, so "" and "." give nullopt. Example: "12.5e3" gives digits
// "125", one fraction digit and exponent 3 - 1 = 2, which is 125 x 10^2 = 12500.
std::optional<DecimalText> parseDecimal(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    DecimalText result;
    std::string& s = result.text;
    for (qsizetype i = begin; i < end; ++i) {
        if (text[i].unicode() >= 0x80)
            return std::nullopt;
        s += char(text[i].unicode());
    }

    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        result.negative = s[i++] == '-';
    bool point = false;
    long long fractionDigits = 0;
    for (; i < s.size(); ++i) {
        if (isDigit(s[i])) {
            result.digits += s[i];
            // Only digits after the point are counted, and each one lowers the final exponent by
            // one.
            fractionDigits += point;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (result.digits.empty())
        return std::nullopt;

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            negativeExponent = s[i++] == '-';
        // An 'e' needs at least one digit after its optional sign, so "1e" and "1e+" are rejected.
        if (i == s.size() || !isDigit(s[i]))
            return std::nullopt;
        for (; i < s.size() && isDigit(s[i]); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), kExponentLimit);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Anything left over, such as a second point or a letter, rejects the whole text.
    if (i != s.size())
        return std::nullopt;
    result.exponent = exponent - fractionDigits;
    return result;
}

// Created once, on the first call. strtold_l reads with it, so the decimal point is '.' whatever
// locale the process has.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Returns -1 for a character that is not a digit of the base, and base 10 takes no letters.
int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (base == 16 && u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (base == 16 && u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString formatGeneral(double value, int digits) {
    return QString::fromStdString(toChars(value, std::chars_format::general, digits));
}

// Example: 12.5 with 3 digits gives "1.25e+01", so mantissa "125" and exponent 1 put the point
// after two digits: "12.5". 1234.5 with 3 digits gives "1.23e+03", which becomes "123" padded with
// one zero: "1230". 0.00015 with 2 digits gives "1.5e-04", which becomes "0." with three zeros and
// then "15".
QString formatPlain(double value, int digits) {
    if (!std::isfinite(value))
        return formatGeneral(value, digits);
    // The scientific form rounds to the digits and tells where the point goes.
    const std::string scientific =
        toChars(value, std::chars_format::scientific, std::max(digits, 1) - 1);
    const size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string mantissa;
    for (size_t i = negative; i < e; ++i)
        if (isDigit(scientific[i]))
            mantissa += scientific[i];
    // When every digit is zero, find_last_not_of gives npos, and npos + 1 wraps to 0 and empties
    // the mantissa, so a zero value, negative zero included, prints "0".
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.empty())
        return QStringLiteral("0");
    // to_chars writes the exponent's '+' too, which from_chars does not take.
    const size_t exponentStart = e + (scientific[e + 1] == '+' ? 2 : 1);
    int exponent = 0;
    std::from_chars(scientific.data() + exponentStart, scientific.data() + scientific.size(),
                    exponent);

    std::string plain = negative ? "-" : "";
    const auto size = int(mantissa.size());
    if (exponent < 0)
        plain += "0." + std::string(size_t(-exponent - 1), '0') + mantissa;
    else if (size <= exponent + 1)
        plain += mantissa + std::string(size_t(exponent + 1 - size), '0');
    else
        plain += mantissa.substr(0, size_t(exponent + 1)) + "." + mantissa.substr(exponent + 1);
    return QString::fromStdString(plain);
}

QString formatFixed(double value, int width, int decimals) {
    const std::string text = toChars(value, std::chars_format::fixed, decimals);
    // rightJustified pads on the left up to width but leaves a longer text whole.
    return QString::fromStdString(text).rightJustified(width, u' ');
}

// Uses the same grammar and errors as textToExtended, and then narrows the result to float.
float textToFloat(const QString& text) {
    return static_cast<float>(textToExtended(text));
}

long double textToExtended(const QString& text) {
    const auto decimal = parseDecimal(text);
    if (!decimal)
        throw floatError(text);
    // The grammar is checked; strtold only rounds, correctly, under the C locale.
    const long double value = strtold_l(decimal->text.c_str(), nullptr, cLocale());
    // A value too large for long double comes back as infinity and is raised as an error.
    if (std::isinf(value))
        throw floatError(text);
    return value;
}

// Only leading blanks are skipped. A sign may come before the "$" or "0x" prefix, so "-$1" gives
// -1, and at least one digit must follow the prefix.
int textToInt(const QString& text) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i == n)
        throw intError(text);
    // Hexadecimal takes any 32-bit pattern ("$FFFFFFFF" is -1), decimal only the int range.
    const std::uint64_t limit = base == 16 ? 0xFFFF'FFFFu : negative ? 0x8000'0000u : 0x7FFF'FFFFu;
    std::uint64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            throw intError(text);
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
        // Checking after each digit keeps magnitude below 2^36, so the 64-bit sum cannot overflow
        // before the check.
        if (magnitude > limit)
            throw intError(text);
    }
    const auto bits = static_cast<std::uint32_t>(magnitude);
    // Negation works on the unsigned 32-bit pattern. "-2147483648" has magnitude 0x80000000, and 0
    // - 0x80000000 is the same pattern, read as the int minimum.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

// Leading zeros are stripped first, so a zero value or a zero scale returns 0 before any
// multiplying. A negative scale flips the text's sign, and the factor is the scale's magnitude in
// unsigned arithmetic, which also covers the long long minimum.
long long decimalCeiling(const QString& text, long long scale) {
    const auto decimal = parseDecimal(text);
    if (!decimal)
        throw floatError(text);
    std::string digits = decimal->digits;
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty() || scale == 0)
        return 0;
    const bool negative = decimal->negative != (scale < 0);
    const auto factor = scale < 0 ? 0ull - static_cast<unsigned long long>(scale)
                                  : static_cast<unsigned long long>(scale);

    // The digits of digits x factor, least significant first, then turned round.
    std::string product;
    unsigned __int128 carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        // A digit times the factor is below 9 x 2^63, so with the carry it fits in 128 bits.
        carry += static_cast<unsigned __int128>(*digit - '0') * factor;
        product += char('0' + int(carry % 10));
        carry /= 10;
    }
    for (; carry != 0; carry /= 10)
        product += char('0' + int(carry % 10));
    std::reverse(product.begin(), product.end());

    // The product has no leading zero, so 20 integer digits are at least 10^19.
    const long long integerDigits = static_cast<long long>(product.size()) + decimal->exponent;
    if (integerDigits > 19)
        throw floatError(text);
    unsigned long long whole = 0;
    for (long long k = 0; k < integerDigits; ++k)
        whole = whole * 10 + (k < std::ssize(product) ? unsigned(product[size_t(k)] - '0') : 0u);
    const size_t fractionStart = size_t(std::max(integerDigits, 0LL));
    const bool fraction = fractionStart < product.size() &&
                          product.find_first_not_of('0', fractionStart) != std::string::npos;

    // The ceiling takes a positive value up and a negative one towards zero.
    if (fraction && !negative)
        ++whole;
    // The negative limit is one more than the positive, so -2^63 is accepted, and 0 - whole gives
    // its bit pattern.
    const unsigned long long limit = negative ? 0x8000'0000'0000'0000ull : 0x7FFF'FFFF'FFFF'FFFFull;
    if (whole > limit)
        throw floatError(text);
    return negative ? static_cast<long long>(0ull - whole) : static_cast<long long>(whole);
}

} // namespace platform
