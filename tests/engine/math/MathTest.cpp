/*
 * Pins down the conventions of the math library: handedness, rotation order, rounding and the
 * results for degenerate input. Random rotations come from a fixed seed, so a failure can be
 * repeated.
 */
#include "engine/math/Math.h"

#include <climits>
#include <set>

#include "engine/base/Text.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

TEST(Math, AnglesFollowTheLeftHandedConvention) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(kDown));
    // The combined rotation turns about z first, then x, then y.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(Euler(0, 90, 0) * (Euler(90, 0, 0) * (Euler(0, 0, 90) * kRight))));
    // Angles are given from 0 up to 360, so -10 comes back as 350 and -90 as 270.
    EXPECT_THAT(EulerAngles(Euler(-10, -90, 20)), Near({350, 270, 20}));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the split between them is
    // less exact and needs the wider tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 30, 0)), Near({90, 30, 0}, 0.05f));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Math, RotationsAgreeWithEachOther) {
    RandomStream random(7);
    for (int i = 0; i < 200; ++i) {
        const Quat turn = random.Rotation();
        EXPECT_LT(Angle(Euler(EulerAngles(turn)), turn), 0.05f);
        EXPECT_LT(Angle(LookRotation(turn * kForward, turn * kUp), turn), 0.05f);
        EXPECT_THAT(FromToRotation(kUp, turn * kUp) * kUp, Near(turn * kUp));
        EXPECT_NEAR(Angle(Quat(), Slerp(Quat(), turn, 0.25f)), Angle(Quat(), turn) / 4, 0.05f);
    }
}

TEST(Math, DegenerateInputsGiveDefinedResults) {
    EXPECT_EQ(Normalize(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), Quat());
    EXPECT_THAT(LookRotation(kUp) * kForward, Near(kUp));
    EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, Near(kDown));
    EXPECT_EQ(Angle(kZero, -kOne), 0);
    // The fraction 9 is clamped to 1.
    EXPECT_EQ(Lerp(2.f, 4.f, 9), 4);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
    EXPECT_EQ(FloorToInt(-1e30), INT_MIN);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which lies outside
    // the range, so the answer has to be 0.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
}

TEST(Math, HalvesRoundToEvenAndRealsPrintShort) {
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                testing::ElementsAre(0, 2, 2, -2));
    EXPECT_EQ(RealText(0.1f), "0.1");
    EXPECT_EQ(RealText(100), "100");
    EXPECT_EQ(RealText(1.f / 3), "0.3333333");
}

TEST(Math, RandomIntegersExcludeTheUpperBound) {
    RandomStream random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Int(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Int(5, 5), 5);
}

}  // namespace
}  // namespace quarry
