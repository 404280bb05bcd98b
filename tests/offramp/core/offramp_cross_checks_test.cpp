#include "offramp/core/OffRampCrossChecks.h"
#include "platform/ConversionError.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

namespace {

// H = Qf pf - Qd pd and R = Qf - Qd - Q1 with Q1 = exp(7.227 - 0.737 Qd / 1000) not rounded up.
TEST(OffRampCrossChecksTest, FlowBalance) {
    const struct {
        const char* mainFlow;
        const char* decelerationFlow;
        const char* mainShare;
        const char* decelerationShare;
        FlowBalance expected;
    } cases[] = {
        // Q1 = 1376.088: R = -0.088, H = 275.2.
        {"1376", "0", "20", "20", FlowBalance::InnerBelowZero},
        // R = 0.912: the calculation, which rounds Q1 up, finds no inner-lane flow later.
        {"1377", "0", "20", "20", FlowBalance::Accepted},
        // Q1 = 708.89: H = 400 - 450 = -50, R = 391.11.
        {"2000", "900", "20", "50", FlowBalance::HeavyBelowZero},
        // Q1 = 339.24: H = 400 - 570 = -170, R = -239.24.
        {"2000", "1900", "20", "30", FlowBalance::BothBelowZero},
        // Q1 = 455.55: H = -50, R = 44.45.
        {"2000", "1500", "20", "30", FlowBalance::HeavyBelowZero},
        // H = 100 - 180 = -80.
        {"2000", "900", "5", "20", FlowBalance::HeavyBelowZero},
        {"2000", "900", "20", "20", FlowBalance::Accepted},
        // The main line took the deceleration lane's flow: H = 225 - 180 = 45, R = -708.89.
        {"900", "900", "25", "20", FlowBalance::InnerBelowZero},
        // H exactly 0 passes: 2000 x 0.25 - 1000 x 0.5.
        {"2000", "1000", "25", "50", FlowBalance::Accepted},
        {"0", "0", "20", "20", FlowBalance::InnerBelowZero},
    };
    for (const char* locale : kUserLocales) {
        const ScopedLocale user(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << locale << " " << c.mainFlow << " " << c.mainShare << " / "
                         << c.decelerationFlow << " " << c.decelerationShare);
            EXPECT_EQ(checkFlowBalance(c.mainFlow, c.decelerationFlow, shareFraction(c.mainShare),
                                       shareFraction(c.decelerationShare)),
                      c.expected);
        }
    }
}

TEST(OffRampCrossChecksTest, OrderOfTheFlowsAndTheirPeakRates) {
    // The main line compares integers, the deceleration lane floating values; equal passes.
    EXPECT_TRUE(mainFlowBelowDeceleration("800", "900"));
    EXPECT_FALSE(mainFlowBelowDeceleration("900", "900"));
    EXPECT_TRUE(decelerationFlowAboveMain("500", "0"));
    EXPECT_FALSE(decelerationFlowAboveMain("900", "900"));

    // The main line's unrounded rate against the deceleration lane's hourly flow: 800 / 0.9 is
    // 888.9, and 810 / 0.9f rounds to exactly 900 as a float.
    EXPECT_TRUE(mainFactorTooLow("800", "0.9", "900"));
    EXPECT_FALSE(mainFactorTooLow("810", "0.9", "900"));
    EXPECT_FALSE(mainFactorTooLow("900", "1", "900"));

    // The deceleration lane's rate against the main line's rate as shown: 900 / 0.5 = 1800.
    EXPECT_TRUE(decelerationFactorTooLow("900", "0.5", "1700"));
    EXPECT_FALSE(decelerationFactorTooLow("850", "0.5", "1700"));
}

TEST(OffRampCrossChecksTest, ATextThatIsNoNumberRaisesTheConversionError) {
    EXPECT_THROW(checkFlowBalance("", "0", 0.2f, 0.2f), platform::ConversionError);
    EXPECT_THROW(shareFraction("."), platform::ConversionError);
    EXPECT_THROW(decelerationFactorTooLow("900", "0.5", "-"), platform::ConversionError);
}

} // namespace
