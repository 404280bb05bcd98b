#pragma once
// A frame whose new windows are off-ramp windows.
#include "offramp/ui/ChildForm1.h"
#include "support/FrameFixture.h"

class OffRampFixture : public FrameFixture {
protected:
    TChiForm1* open(const QString& name) { return openWindow<TChiForm1>(name); }
};
