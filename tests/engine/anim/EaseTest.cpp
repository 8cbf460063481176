/*
 * Checks the easing curves at their ends, at points between and by name. The end and name checks
 * run over the whole enum, while the formulas are held against a table of worked values.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Needs the enum values to run from 0 without gaps and Count to stay last; a curve added
    // before Count is then tested here without further work.
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const auto e = static_cast<Ease>(i);
        // Compared exactly, so a formula that only comes close to 0 or 1 at its ends fails.
        EXPECT_EQ(easeValue(e, 0), 0) << easeName(e);
        EXPECT_EQ(easeValue(e, 1), 1) << easeName(e);
        EXPECT_EQ(easeValue(e, -0.5), 0) << easeName(e) << " clamps below";
        EXPECT_EQ(easeValue(e, 7), 1) << easeName(e) << " clamps above";
        EXPECT_EQ(easeFromName(easeName(e)), e);
    }
}

TEST(Ease, MidValuesFollowTheFormulas) {
    struct Case {
        Ease ease;
        double t, expected;
    };
    // Related curves check each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375, from OutBounce,
    // and InOutBounce at 0.25 is half of that, 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.5, 0.5},
        {Ease::Spring, 0.5, 1.051015802},  // overshoots on the way to 1
        {Ease::Spring, 0.25, 0.663336709},
        {Ease::InBack, 0.5, -0.0876975},  // dips below the start first
        {Ease::OutBack, 0.5, 1.0876975},
        {Ease::OutElastic, 0.5, 1.015625},
        {Ease::OutElastic, 0.25, 0.911611652},
        {Ease::OutExpo, 0.5, 0.96875},
        {Ease::OutExpo, 0.25, 0.823223305},
        {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},
        {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},
        {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.25, 0.00390625},
        {Ease::OutQuart, 0.25, 0.68359375},
        {Ease::InOutQuart, 0.25, 0.03125},
        {Ease::InQuint, 0.25, 0.0009765625},
        {Ease::OutQuint, 0.25, 0.7626953125},
        {Ease::InOutQuint, 0.25, 0.015625},
        {Ease::InSine, 0.5, 0.292893219},
        {Ease::OutSine, 0.5, 0.707106781},
        {Ease::InOutSine, 0.25, 0.146446609},
        {Ease::InExpo, 0.5, 0.03125},
        {Ease::InOutExpo, 0.25, 0.015625},
        {Ease::InCirc, 0.5, 0.133974596},
        {Ease::OutCirc, 0.5, 0.866025404},
        {Ease::InOutCirc, 0.25, 0.066987298},
        {Ease::InOutBack, 0.25, -0.099681844},
        {Ease::InElastic, 0.5, -0.015625},
        {Ease::InOutElastic, 0.25, 0.011969444},
        {Ease::OutBounce, 0.5, 0.765625},
        {Ease::InBounce, 0.5, 0.234375},
        {Ease::InOutBounce, 0.25, 0.1171875},
    };
    for (const auto& c : cases) {
        // The tolerance leaves room for the expected values that are rounded to nine decimals.
        EXPECT_NEAR(easeValue(c.ease, c.t), c.expected, 1e-8) << easeName(c.ease) << " at " << c.t;
    }
}

// The "ease" prefix is optional and case is ignored; unknown and empty names give no value and do
// not fall back to a default curve.
TEST(Ease, NamesAreReadWithOrWithoutThePrefixInAnyCase) {
    EXPECT_EQ(easeFromName("easeOutElastic"), Ease::OutElastic);
    EXPECT_EQ(easeFromName("outelastic"), Ease::OutElastic);
    EXPECT_EQ(easeFromName("LINEAR"), Ease::Linear);
    EXPECT_EQ(easeFromName("spring"), Ease::Spring);
    EXPECT_EQ(easeFromName("wobble"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
}
