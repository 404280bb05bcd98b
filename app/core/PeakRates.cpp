/*
 * Converts between an hourly flow and a peak rate through a factor, and rounds each result up to a
 * whole number.
 */
#include "app/core/PeakRates.h"

#include "platform/Numbers.h"

#include <cmath>

float unroundedPeakRate(const QString& flow, const QString& factor) {
    // Divides in double, then narrows the quotient to float.
    return static_cast<float>(static_cast<double>(platform::textToFloat(flow)) /
                              static_cast<double>(platform::textToFloat(factor)));
}

QString peakRateFromFlow(const QString& flow, const QString& factor, int digits) {
    // Flow 900 with factor 0.92 gives 978.26, which ceil raises to 979.
    return platform::formatGeneral(std::ceil(unroundedPeakRate(flow, factor)), digits);
}

QString flowFromPeakRate(const QString& rate, const QString& factor) {
    // The product is formed in double and then narrowed to float. Rate 979 with factor 0.92 gives
    // 900.68, which ceil raises to 901.
    const float product = static_cast<float>(static_cast<double>(platform::textToFloat(rate)) *
                                             static_cast<double>(platform::textToFloat(factor)));
    return platform::formatGeneral(std::ceil(product), 6);
}
