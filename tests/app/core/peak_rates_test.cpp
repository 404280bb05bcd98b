#include "app/core/PeakRates.h"

#include "platform/ConversionError.h"

#include <gtest/gtest.h>

// Each product or quotient is rounded to single precision before it is rounded up: 100 x 0.28
// is 28 in single precision, where a double would round up to 29.
TEST(PeakRates, RoundToSinglePrecisionThenUp) {
    EXPECT_EQ(peakRateFromFlow("4000", "0.90", 6), "4445");
    EXPECT_EQ(peakRateFromFlow("800", "0.9", 5), "889");
    EXPECT_EQ(peakRateFromFlow("1000000", "0.5", 6), "2e+06");
    EXPECT_EQ(peakRateFromFlow("1000000", "0.5", 7), "2000000");
    EXPECT_EQ(flowFromPeakRate("100", "0.28"), "28");
    EXPECT_EQ(flowFromPeakRate("4445", "0.90"), "4001");
    EXPECT_FLOAT_EQ(unroundedPeakRate("900", "0.9"), 1000.0f);
}

TEST(PeakRates, TextsThatAreNoNumbersRaiseTheConversionError) {
    EXPECT_THROW(peakRateFromFlow("12a", "0.9", 6), platform::ConversionError);
    EXPECT_THROW(flowFromPeakRate("100", ""), platform::ConversionError);
}
