#pragma once
// A frame whose new windows are off-ramp windows.
#include "offramp/ui/ChildForm1.h"
#include "support/FrameFixture.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QLabel>

class OffRampFixture : public FrameFixture {
protected:
    TChiForm1* open(const QString& name) { return openWindow<TChiForm1>(name); }
};

// Lanes 2, flows 3000 and 300, 45 % of the heavy vehicles in lane 1: q1 1362 and qN 1939, so the
// manual adjustment can be ticked.
inline void enterAdjustableCase(TChiForm1& w) {
    typeAndEnter(w.edt_ravalue, "45");
    typeAndEnter(w.medt_vfflow, "3000");
    typeAndEnter(w.medt_vaflow, "300");
    ASSERT_EQ(w.lab_q1->text(), "1362");
    ASSERT_EQ(w.lab_qN->text(), "1939");
    ASSERT_TRUE(w.chk_revise->isEnabled());
}
