#pragma once
// The off-ramp window's inputs as the input protocol sees them: every numeric edit's description,
// the order check of the two flows, the peak 15-minute checks of the peak hour factors, the flow
// balance, and the manual adjustment of the lane flows.
class InputProtocol;
class TChiForm1;

void attachOffRampFields(TChiForm1& window, InputProtocol& protocol);
