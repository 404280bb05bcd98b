/*
 * Checks the number conversions in platform/Numbers against printf run under the C locale and
 * against worked cases. formatGeneral must match %g, formatFixed must match %*.*f, and formatPlain
 * writes significant digits without an exponent. The parsers accept a fixed grammar, textToInt
 * also takes hexadecimal, and each failure throws ConversionError with a set message.
 * decimalCeiling scales decimal text exactly and rounds up. A last test repeats some cases under a
 * comma-decimal locale.
 */
#include "platform/ConversionError.h"
#include "platform/Numbers.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

// printf under the C locale, whatever the process locale is.
template <typename... Args> QString cFormat(const char* format, Args... args) {
    // The C locale object is made once and kept. uselocale switches only the calling thread, and
    // restoring the previous locale afterwards leaves that thread as it was, so the reference
    // strings always use a point.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(c);
    // The widest output here is 1e21 with %8.6f, 29 characters, well inside the buffer.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    uselocale(previous);
    return QString::fromLatin1(buffer);
}

// Doubles of every magnitude, plus exact binary ties at the third and first decimal.
std::vector<double> sampleValues() {
    // -0.0 checks that the sign survives. 1e-7 and 1e21 force exponent form in %g at every
    // precision used below.
    std::vector<double> values = {0.0, -0.0, 0.5, 1.2345, 12.25, 0.0625, 2.5, 0.125, 1e-7, 1e21};
    // Sixteenths from -25 to 25 are exact in binary and have four decimals, so rounding them to
    // fewer decimals hits true ties. For example, 0.0625 to three decimals is 0.062 in the table
    // below.
    for (int n = -400; n <= 400; ++n)
        values.push_back(n / 16.0);
    // A fixed seed makes the sample the same on every run, so a failure reproduces.
    std::mt19937_64 random(20240501);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 12);
    for (int i = 0; i < 3000; ++i)
        values.push_back(std::ldexp(mantissa(random), exponent(random)));
    for (int i = 0; i < 500; ++i)
        values.push_back(static_cast<float>(mantissa(random) * 100)); // stored floats
    return values;
}

TEST(Numbers, FormatGeneralIsPrintfG) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {1530, 4, "1530"},           {0.9f, 4, "0.9"},      {1, 4, "1"},
        {1234567, 6, "1.23457e+06"}, {-0.0, 4, "-0"},       {0.75, 9, "0.75"},
        {1000, 9, "1000"},           {0.0001, 4, "0.0001"}, {0.00001, 4, "1e-05"},
        {12345, 4, "1.234e+04"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.digits), c.text) << c.value << " " << c.digits;
    // ASSERT stops at the first mismatch instead of reporting thousands of lines from about 4300
    // values times six precisions.
    for (double value : sampleValues())
        for (int digits : {1, 3, 4, 6, 9, 17})
            ASSERT_EQ(formatGeneral(value, digits), cFormat("%.*g", digits, value))
                << value << " " << digits;
}

TEST(Numbers, FormatPlainNeverUsesAnExponent) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.9f, 4, "0.9"},        {0.75f, 4, "0.75"},    {1, 4, "1"},
        {10, 3, "10"},           {1.5f, 3, "1.5"},      {4.4f, 3, "4.4"},
        {1234567, 6, "1234570"}, {0.0001, 4, "0.0001"}, {1e-5, 4, "0.00001"},
        {123.456, 4, "123.5"},   {99999, 4, "100000"},  {0.99999, 4, "1"},
        {-2.5e-3, 2, "-0.0025"}, {0, 4, "0"},           {-0.0, 4, "0"},
    };
    // Rounding to the significant digits comes before the plain layout. 99999 at 4 digits becomes
    // 1.000e5 and prints as 100000. 1234567 at 6 digits prints as 1234570. Unlike formatGeneral,
    // -0.0 loses its sign.
    for (const auto& c : cases)
        EXPECT_EQ(formatPlain(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(Numbers, FormatFixedIsPrintfF) {
    const struct {
        double value;
        int width;
        int decimals;
        const char* text;
    } cases[] = {
        {0.5, 6, 3, " 0.500"},    {12.25, 4, 1, "12.2"},    {-1, 6, 3, "-1.000"},
        {1234.5, 4, 1, "1234.5"}, {0.0625, 6, 3, " 0.062"}, {2.5, 3, 0, "  2"},
    };
    // As in printf, width is a minimum: 1234.5 keeps all six characters at width 4. 12.25 to one
    // decimal is an exact tie that gives 12.2.
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.text) << c.value;
    for (double value : sampleValues())
        for (int decimals : {0, 1, 3, 6})
            ASSERT_EQ(formatFixed(value, 8, decimals), cFormat("%8.*f", decimals, value))
                << value << " " << decimals;
}

TEST(Numbers, TextToExtendedAcceptsTheLibraryGrammarCorrectlyRounded) {
    const struct {
        const char* text;
        long double value;
    } cases[] = {
        {"1.5", 1.5L},   {"  0.75 ", 0.75L},   {".5", 0.5L},      {"5.", 5.0L},
        {"-2e3", -2e3L}, {"+1E-2", 1e-2L},     {"0.1", 0.1L},     {"3.3", 3.3L},
        {"007", 7.0L},   {"1e+4932", 1e4932L}, {"1e-5000", 0.0L},
    };
    // Results are compared exactly, so 0.1 and 3.3 must be correctly rounded. 1e-5000 underflows
    // to zero and is accepted, while overflow such as -1e5000 is rejected.
    for (const auto& c : cases)
        EXPECT_EQ(textToExtended(c.text), c.value) << c.text;
    // textToFloat rounds to float, so its result equals the float literal.
    EXPECT_EQ(textToFloat("0.1"), 0.1f);
    EXPECT_EQ(textToFloat(" -4.4"), -4.4f);
}

// Leading spaces are accepted, but a leading tab, a full-width digit, inf, nan, hexadecimal, a
// comma and overflowing exponents are not.
const char* const notFloats[] = {"",     " ",    ".",   "1,5",  "abc",     "1.2.3",  "--1",
                                 "+-1",  "1e",   "1e+", "1 e5", "1 5",     "inf",    "nan",
                                 "0x10", "1e5.", "\t1", "１",   "1e99999", "-1e5000"};

TEST(Numbers, TextToExtendedRejectsEverythingElseWithTheLibraryMessage) {
    for (const char* text : notFloats) {
        try {
            textToExtended(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            // The message quotes the text exactly as given, spaces and all.
            EXPECT_EQ(error.message(),
                      "'" + QString(text) + "' is not a valid floating point value");
        }
        EXPECT_THROW(textToFloat(text), ConversionError) << text;
        // decimalCeiling shares the float grammar, so it rejects every one of these as well.
        EXPECT_THROW(decimalCeiling(text, 100), ConversionError) << text;
    }
}

TEST(Numbers, TextToIntAcceptsDecimalAndHexadecimal) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  -17", -17},
        {"+5", 5},
        {"007", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X10", 16},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"0", 0},
    };
    // "$" and "0x" both mark hexadecimal, read as a 32-bit pattern, so "$FFFFFFFF" gives -1.
    // Decimal text must fit the int range.
    for (const auto& c : cases)
        EXPECT_EQ(textToInt(c.text), c.value) << c.text;
}

TEST(Numbers, TextToIntRejectsEverythingElseWithTheLibraryMessage) {
    const char* const texts[] = {"",           " ",           "12 ",  "1.0", "1e3",
                                 "2147483648", "-2147483649", "$",    "0x",  "$100000000",
                                 "- 1",        "abc",         "0x-1", "$G",  "1-"};
    // Unlike floats, integers reject a trailing space. "$100000000" is rejected because it needs
    // 33 bits.
    for (const char* text : texts) {
        try {
            textToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(), "'" + QString(text) + "' is not a valid integer value");
        }
    }
}

TEST(Numbers, DecimalCeilingIsExact) {
    const struct {
        const char* text;
        long long scale;
        long long value;
    } cases[] = {
        {"0.28", 100, 28},
        {"0.55", 100, 55},
        {"0.9", 100, 90},
        {"4.4", 10, 44},
        {"0.851", 100, 86},
        {"-0.5", 10, -5},
        {"-0.281", 100, -28},
        {"-0.5", 1, 0},
        {"1e-2", 100, 1},
        {"  0.75 ", 100, 75},
        {"1.5", 1, 2},
        {"0", 100, 0},
        {"0e999999", 100, 0},
        {"2.5E1", 1, 25},
        {"0.0000000000000000000000000001", 100, 1},
        {"1e-99999999999999999999", 100, 1},
        {"9223372036854775807", 1, std::numeric_limits<long long>::max()},
        {"-9223372036854775808", 1, std::numeric_limits<long long>::min()},
        {"92233720368547758.07", 100, std::numeric_limits<long long>::max()},
    };
    // Scaling works on the decimal digits, not on a double: as a double, 0.28 × 100 is
    // 28.000000000000004, whose ceiling would be 29. Rounding goes toward positive infinity: 0.851
    // × 100 gives 86, -0.281 × 100 gives -28, and any positive amount, however tiny, gives at
    // least 1.
    for (const auto& c : cases)
        EXPECT_EQ(decimalCeiling(c.text, c.scale), c.value) << c.text << " x " << c.scale;
}

TEST(Numbers, DecimalCeilingBeyondLongLongIsAConversionError) {
    const struct {
        const char* text;
        long long scale;
    } cases[] = {{"9223372036854775808", 1},      {"9223372036854775807.5", 1},
                 {"-9223372036854775809", 1},     {"1e19", 1},
                 {"1e99999999999999999999", 100}, {"92233720368547758.08", 100}};
    // Each case lands just beyond a long long end, or ceils past it as 9223372036854775807.5 does.
    // It fails with the float message, not the integer one.
    for (const auto& c : cases) {
        try {
            decimalCeiling(c.text, c.scale);
            ADD_FAILURE() << "accepted '" << c.text << "'";
        } catch (const ConversionError& error) {
            EXPECT_EQ(error.message(),
                      "'" + QString(c.text) + "' is not a valid floating point value");
        }
    }
}

// Qt puts the environment's locale into the C library; a comma locale must change nothing.
TEST(Numbers, CommaDecimalLocaleChangesNothing) {
    const ScopedLocale german("de_DE.UTF-8");
    if (!german.installed())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // This confirms the C library really uses a comma, so the checks below would catch any
    // conversion that follows the process locale.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");

    EXPECT_EQ(formatGeneral(1.5, 4), "1.5");
    EXPECT_EQ(formatGeneral(1234567, 6), "1.23457e+06");
    EXPECT_EQ(formatPlain(0.75, 4), "0.75");
    EXPECT_EQ(formatFixed(0.5, 6, 3), " 0.500");
    EXPECT_EQ(textToExtended("1.5"), 1.5L);
    EXPECT_EQ(textToFloat("0.9"), 0.9f);
    // A comma stays invalid even where the locale would accept it.
    EXPECT_THROW(textToExtended("1,5"), ConversionError);
    EXPECT_EQ(decimalCeiling("0.28", 100), 28);
}

} // namespace
