#pragma once
// The on-ramp window's inputs as the input protocol sees them: every numeric edit's description,
// its couplings with other fields and, in the English edition, the checks between main line and
// ramp.
class InputProtocol;
class QString;
class TChiForm;

void attachOnRampFields(TChiForm& window, InputProtocol& protocol);

// Q = Qv / PHF and Qv = Q x PHF, each rounded to single precision and then up, as texts with the
// given number of significant digits.
QString peakRateFromFlow(const QString& flow, const QString& factor, int digits);
QString flowFromPeakRate(const QString& rate, const QString& factor);
