#include "sections/builtup/sphere/sphereformulas.h"

#include "eval/numtext.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SphereFormulas, FourPiIsFourTimesTheHandbookPi) {
    EXPECT_EQ(FourPi, 12.566370614);
}

TEST(SphereFormulas, VolumesInCubicCentimetres) {
    struct Case {
        double d;
        double t;
        const char* solid;
        const char* hollow;
    };
    const Case cases[] = {
        {100, 10, "523.599", "255.516"},
        {100, 50, "523.599", "523.599"}, // the wall equals the radius: no cavity
        {100, 0, "523.599", "0"},
        {50, 0, "65.45", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D=" << c.d << " T=" << c.t);
        EXPECT_EQ(FormatRounded(BallVolume(OuterRadius(c.d)), 3), c.solid);
        EXPECT_EQ(FormatRounded(HollowBallVolume(OuterRadius(c.d), InnerRadius(c.d, c.t)), 3), c.hollow);
    }
}

TEST(SphereFormulas, AWallWiderThanTheRadiusLeavesTheSolidBall) {
    // D = 100 and T = 30, then the diameter reduced to 50: r = -5.
    EXPECT_EQ(InnerRadius(50, 30), -5.0f);
    EXPECT_EQ(HollowBallVolume(OuterRadius(50), InnerRadius(50, 30)), BallVolume(OuterRadius(50)));
    EXPECT_EQ(FormatRounded(HollowBallVolume(OuterRadius(50), InnerRadius(50, 30)), 3), "65.45");
    // No diameter at all weighs nothing, whatever the wall.
    EXPECT_EQ(HollowBallVolume(OuterRadius(0), InnerRadius(0, 10)), 0.0);
}

TEST(SphereFormulas, WallCheckUsesTheFloatRadiusAndTheTolerance) {
    EXPECT_FALSE(WallExceedsRadius(50, OuterRadius(100)));
    EXPECT_FALSE(WallExceedsRadius(50 + 5e-8, OuterRadius(100)));
    EXPECT_TRUE(WallExceedsRadius(50.1, OuterRadius(100)));
    // 50.05 as a float is 50.0499992370..., about 7.6e-7 below the wall.
    EXPECT_EQ(OuterRadius(100.1), 50.05f);
    EXPECT_LT(static_cast<double>(OuterRadius(100.1)), 50.05);
    EXPECT_TRUE(WallExceedsRadius(50.05, OuterRadius(100.1)));
}

} // namespace
} // namespace qv
