#pragma once
// A frame whose new windows are on-ramp windows.
#include "onramp/ui/ChildForm.h"
#include "support/FrameFixture.h"

class OnRampFixture : public FrameFixture {
protected:
    TChiForm* open(const QString& name) { return openWindow<TChiForm>(name); }
};
