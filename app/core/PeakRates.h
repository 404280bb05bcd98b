#pragma once
// The peak 15-minute flow rate Q and the peak-hour flow Qv, coupled through the peak hour factor.
// Texts that are not numbers raise platform::ConversionError.
#include <QString>

// Q = Qv / PHF in single precision, before any rounding up.
float unroundedPeakRate(const QString& flow, const QString& factor);

// Q = Qv / PHF and Qv = Q x PHF, each rounded to single precision and then up, as texts with the
// given number of significant digits.
QString peakRateFromFlow(const QString& flow, const QString& factor, int digits);
QString flowFromPeakRate(const QString& rate, const QString& factor);
