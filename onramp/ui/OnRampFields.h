#pragma once
// The on-ramp window's inputs as the input protocol sees them: every numeric edit's description,
// its couplings with other fields and, in the English edition, the checks between main line and
// ramp.
class InputProtocol;
class TChiForm;

void attachOnRampFields(TChiForm& window, InputProtocol& protocol);
