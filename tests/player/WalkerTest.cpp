/*
 * These tests play the walker by holding keys or pad axes, let game time pass, and then measure
 * the feet, the eyes, the velocity and the sounds heard. Begin has to come before anything touches
 * the player. The lane constants serve as x coordinates, so PlaceFeet with another one moves the
 * test to another obstacle. Forward is +z and right is +x. A held key stays down until it is
 * released, and several tests rely on this by keeping W down from one phase to the next.
 */
#include "level/PowerUp.h"
#include "player/Movement.h"
#include "player/PlayerTest.h"

namespace quarry {
namespace {

using WalkerTest = PlayerTest;

// The sine and cosine of 45 degrees, so that (kDiagonal, 0, kDiagonal) has length 1 and a diagonal
// walk at 4 is expected to show about 2.83 along each axis.
constexpr float kDiagonal = 0.7071f;
constexpr float kJumpHeight = 1.8f;

TEST_F(WalkerTest, KeysMoveAtOneSpeedInEveryDirectionAndStopAtOnce) {
    const struct {
        std::vector<Key> keys;
        Vec3 direction;
        float speed;
    } cases[] = {
        {{Key::W}, kForward, 4},
        {{Key::S}, kBack, 4},
        {{Key::A}, kLeft, 4},
        {{Key::W, Key::D}, {kDiagonal, 0, kDiagonal}, 4},
        {{Key::A, Key::D}, kZero, 0},
        {{Key::Shift, Key::W}, kForward, 9},
        {{Key::Shift, Key::W, Key::A}, {-kDiagonal, 0, kDiagonal}, 9},
        {{Key::Shift, Key::S}, kBack, 4},
        {{Key::Shift, Key::D}, kRight, 4},
    };
    Begin();
    for (const auto& [keys, direction, speed] : cases) {
        PlaceFeet(kZero);
        for (Key key : keys) Hold(key);
        Seconds(0.5f);
        EXPECT_THAT(VelocityOver(0.5f), Near(direction * speed, 0.1f));
        // The keys must come up before the next case, or they would join its own: W left down
        // would cancel S, as A and D cancel each other in the fifth case.
        for (Key key : keys) Release(key);
        Frames(4);
        EXPECT_THAT(VelocityOver(0.4f), Near(kZero, 0.01f));
    }
}

TEST_F(WalkerTest, TheGamepadWalksSprintsAndTakesStairs) {
    Begin(kHalfSteps);
    InputFeed::Pad(PadAxis::LeftY, 1);
    Frames(4);
    EXPECT_THAT(VelocityOver(0.4f), Near(kForward * 4.f, 0.1f));
    Seconds(1.6f);
    EXPECT_NEAR(Feet().y, 2, 0.05f);

    PlaceFeet(kZero);
    Hold(Key::PadLeftStick);
    Seconds(0.6f);
    EXPECT_THAT(VelocityOver(0.5f), Near(kForward * 9.f, 0.1f));
}

// The two Shift presses differ in length: after 0.2 s the sprint outlives the key, after 0.6 s it
// ends with it. The shot in between clears the latch, so the long press starts from a walk.
TEST_F(WalkerTest, ATapLatchesTheSprintAndALongPressHoldsIt) {
    Begin();
    Hold(Key::W);
    HoldFor(Key::Shift, 0.2f);
    EXPECT_TRUE(Walker().canRun);
    HoldFor(Key::Mouse1, 0.1f);
    EXPECT_FALSE(Walker().canRun) << "firing ends a sprint";
    HoldFor(Key::Shift, 0.6f);
    EXPECT_FALSE(Walker().canRun);
}

TEST_F(WalkerTest, TheReloadKeyEndsASprintInWhicheverFrameItIsPressed) {
    Begin();
    Hold(Key::W);
    // `frames` is the length of the whole tap, three of them with the key down, so it must be at
    // least 3. A round takes 7 + 6 = 13 frames, one more than two cycles of six, so each round
    // presses R one frame later in the cycle than the round before.
    const auto tap = [&](Key key, int frames) {
        Hold(key);
        Frames(3);
        Release(key);
        Frames(frames - 3);
    };
    // One frame in six has no physics step, so rounds of 13 frames try them all.
    for (int round = 0; round < 6; ++round) {
        tap(Key::Shift, 7);
        ASSERT_TRUE(Walker().canRun);
        tap(Key::R, 6);
        ASSERT_FALSE(Walker().canRun) << round;
    }
}

TEST_F(WalkerTest, ScriptsCanDashSpringAndStepThePlayer) {
    Begin();
    Movement& drive = *Player().Get<Movement>();
    drive.dashing = true;
    Frames(4);
    EXPECT_THAT(VelocityOver(0.3f), Near(kForward * 4.f, 0.1f));
    drive.dashing = false;

    Hold(Key::Space);
    Walker().jumpBtn = false;
    Frames(4);
    drive.Jump();
    drive.Jump();
    EXPECT_NEAR(PeakOver(1), 2, 0.2f) << "one spring, however often it is asked for";

    PlaceFeet({kWholeSteps, 0, 1.5f});
    Hold(Key::W);
    ASSERT_TRUE(Until([] { return Walker().forwardCollision.Step(); }, 1));
    const Vec3 before = Player().transform().Position();
    Walker().StairStep();
    EXPECT_THAT(Player().transform().Position() - before, Near((kUp + kForward) * Walker().stairHeight, 0.01f));
}

TEST_F(WalkerTest, StaminaRunsDryAndComesBackAfterARest) {
    Begin();
    Hold(Key::W);
    Hold(Key::Shift);
    Seconds(2.4f);
    EXPECT_TRUE(Walker().canRun);
    Seconds(0.3f);
    EXPECT_FALSE(Walker().canRun);
    Release(Key::W);

    Seconds(5.5f);
    // Stamina does not start to return as soon as the rest begins: 5.5 s after W comes up there is
    // still nothing, and by 6 s the full 5 is back. Shift stays down throughout, so the player
    // need not let go of it to recover.
    EXPECT_EQ(Walker().Stamina(), 0);
    Seconds(0.5f);
    EXPECT_EQ(Walker().Stamina(), 5);
    EXPECT_EQ(Heard("player/pant"), 1);
}

TEST_F(WalkerTest, TheSpeedPowerUpIsFasterAndTireless) {
    Begin();
    *PowerUp::speed = 1;
    Hold(Key::W);
    Hold(Key::Shift);
    Seconds(0.8f);
    EXPECT_NEAR(VelocityOver(0.5f).z, 11.25f, 0.1f);
    EXPECT_EQ(Walker().Stamina(), 5);
}

TEST_F(WalkerTest, StairsAndRampsAreTakenInStride) {
    const struct {
        Lane lane;
        float height;
    } cases[] = {{kHalfSteps, 2}, {kWholeSteps, 3}, {kRamp, 2.5f}};
    Begin();
    for (const auto& [lane, height] : cases) {
        PlaceFeet({lane, 0, 0});
        Hold(Key::W);
        // At a walk of 4 the 9 units take 2.25 s, so the limit leaves about a third of a second
        // for being held up on the way.
        EXPECT_TRUE(Until([] { return Feet().z > 9; }, 2.6f)) << "snagged in lane " << lane << " at " << Feet().z;
        Release(Key::W);
        Seconds(0.5f);
        EXPECT_NEAR(Feet().y, height, 0.2f);
        EXPECT_THAT(VelocityOver(1), Near(kZero, 0.01f)) << "creeping in lane " << lane;
    }
}

TEST_F(WalkerTest, WallsAndSteepSlopesCannotBeClimbed) {
    Begin(kSteepSlope);
    Hold(Key::W);
    EXPECT_LT(PeakOver(3), 1.5f);

    PlaceFeet({kWall - 2, 0, 0});
    EXPECT_LT(PeakOver(1.2f), 0.05f);
    const Vec3 eyes = Eyes().Position();
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1);
        EXPECT_NEAR(Eyes().Position().z, eyes.z, 0.02f) << "the view shakes against the wall";
    }

    Hold(Key::D);
    Frames(4);
    // W and D together ask for a diagonal walk, and the wall takes away only its z part. What is
    // left is 4 * 0.7071, about 2.83, and not a full 4 along the wall.
    EXPECT_NEAR(VelocityOver(1).x, 4 * kDiagonal, 0.15f) << "it slides along the wall";
}

TEST_F(WalkerTest, AShoulderSlipsPastTheCornerOfAWall) {
    Begin();
    PlaceFeet(Vec3(kWall, 0, 0) + kLeft * 3.25f);
    Hold(Key::W);
    EXPECT_TRUE(Until([] { return Feet().z > 5; }, 1.5f));
}

TEST_F(WalkerTest, JumpsNeedARestAndOnlyASuitDoublesThem) {
    Begin();
    // Returns the highest point in the half second after the second press. It waits for the
    // landing before it returns, so the next press comes right at touchdown; that is why the
    // single press below gets nowhere.
    const auto jumpTwice = [&] {
        Press(Key::Space);
        Seconds(0.3f);
        Press(Key::Space);
        const float peak = PeakOver(0.5f);
        EXPECT_TRUE(Until([] { return !Walker().jumping; }, 2));
        return peak;
    };
    EXPECT_NEAR(jumpTwice(), kJumpHeight, 0.15f);
    Press(Key::Space);
    EXPECT_LT(PeakOver(0.4f), 0.2f);

    Walker().candoublejump = true;
    EXPECT_GT(jumpTwice(), 2 * kJumpHeight);
    EXPECT_EQ(Player().hitPoints, 100);
}

TEST_F(WalkerTest, AJumpCarriesAsFarAsTheLevelsExpect) {
    Begin();
    const auto leap = [&] {
        Seconds(0.7f);
        const float from = Feet().z;
        Press(Key::Space);
        EXPECT_TRUE(Until([] { return !Walker().jumping; }, 2));
        return Feet().z - from;
    };
    Hold(Key::W);
    EXPECT_NEAR(leap(), 2.2f, 0.3f);
    Hold(Key::Shift);
    EXPECT_NEAR(leap(), 6.2f, 0.5f);
}

TEST_F(WalkerTest, CrouchingGetsUnderALowCeilingAndStandingWaitsForRoom) {
    Begin(kLowCeiling);
    HoldFor(Key::W, 1);
    EXPECT_LT(Feet().z, 3);

    HoldFor(Key::C, 0.5f);
    HoldFor(Key::W, 0.6f);
    EXPECT_NEAR(Feet().z, 5, 0.5f);
    EXPECT_NEAR(Eyes().Position().y, 1.15f, 0.1f);
    Press(Key::C);
    HoldFor(Key::Space, 0.1f);
    EXPECT_TRUE(Walker().crouched);

    HoldFor(Key::W, 0.8f);
    HoldFor(Key::C, 0.8f);
    EXPECT_NEAR(Eyes().Position().y, 2.02f, 0.05f);
}

TEST_F(WalkerTest, ACrouchPressStandsUpOnlyWhereTheWholeBodyFits) {
    Begin(kLowCeiling);
    Transform& ceiling = Named("Low ceiling").transform();
    // The block is placed by its centre, one unit above its underside: an underside of 2.18 puts
    // it at y = 3.18.
    const auto lowerTo = [&](float underside) { ceiling.SetPosition({kLowCeiling, underside + 1, 0}); };
    const struct {
        float underside;
        bool stands;
    } cases[] = {{2.18f, false}, {2.25f, true}, {1.6f, false}};
    for (const auto& [underside, stands] : cases) {
        HoldFor(Key::C, 0.5f);
        ASSERT_TRUE(Walker().crouched);
        lowerTo(underside);
        Seconds(0.1f);
        HoldFor(Key::C, 0.3f);
        EXPECT_EQ(Walker().crouched, !stands) << "under a ceiling at " << underside;
        lowerTo(10);
        // A refused press leaves the player crouched. Standing up here, after the ceiling has been
        // lifted, makes the C at the top of the next round crouch again instead of standing up.
        if (!stands) HoldFor(Key::C, 0.3f);
    }

    // A trigger in the way stops the body rising from the ground, but not from a crouch.
    ceiling.object().Get<Collider>()->SetTrigger(true);
    HoldFor(Key::Z, 0.8f);
    lowerTo(1.5f);
    HoldFor(Key::Z, 0.3f);
    EXPECT_TRUE(Walker().prone);
    HoldFor(Key::C, 0.3f);
    ASSERT_TRUE(Walker().crouched);
    HoldFor(Key::C, 0.3f);
    EXPECT_FALSE(Walker().crouched);
}

TEST_F(WalkerTest, TheSpeedIsLeftAloneWithinATenthOfWhatItIsMeantToBe) {
    Begin();
    float& speed = Player().Get<Movement>()->speed;
    Hold(Key::W);
    // Walking is meant to go at 4, and each physics step moves the speed by 0.32 towards that.
    for (const auto& [from, to] : {std::pair{4.08f, 4.08f}, {3.91f, 3.91f}, {5.f, 4.04f}, {3.f, 3.96f}}) {
        // This writes through the reference into the live component. 4.08 and 3.91 lie within 0.1
        // of 4 and stay; 5 takes three steps to 4.04 and 3 takes three to 3.96, where both stop
        // because they are now close enough.
        speed = from;
        Seconds(0.3f);
        EXPECT_NEAR(speed, to, 1e-4f) << "from " << from;
    }
}

TEST_F(WalkerTest, LyingDownLowersTheEyesAndJumpOnlyStandsUp) {
    Begin();
    HoldFor(Key::Z, 0.8f);
    EXPECT_NEAR(Eyes().Position().y, 0.3f, 0.05f);

    Pitch(40);
    Frames(2);
    Hold(Key::W);
    Frames(4);
    EXPECT_FALSE(Walker().moving) << "no crawling while looking up";
    Release(Key::W);

    Hold(Key::Space);
    EXPECT_LT(PeakOver(0.8f), 0.1f);
    EXPECT_FALSE(Walker().prone);
}

TEST_F(WalkerTest, LeaningPokesTheHeadOutUnlessAWallIsThere) {
    Begin();
    Hold(Key::V);
    Seconds(0.8f);
    EXPECT_NEAR(Eyes().Position().x, 0.75f, 0.02f);
    const auto shot = Physics::Raycast({1, 1.7f, 5}, kBack);
    ASSERT_TRUE(shot);
    shot->object().Send("ApplyDamage", 9.9f);
    EXPECT_EQ(Player().hitPoints, 91);

    PlaceFeet(Vec3(kWall, 0, 4) + kLeft * 3.6f);
    Seconds(0.5f);
    EXPECT_EQ(Walker().leanAmt, 0);
}

TEST_F(WalkerTest, FallsHurtByTheirHeightExceptIntoWater) {
    const struct {
        Vec3 from;
        // Somewhere between 5.4 and 6.3 a fall starts to hurt. The two amounts fit twice the
        // height with the fraction dropped: 12.6 gives 12 and 20.6 gives 20.
        float damage;
    } cases[] = {{{0, 5.4f, 0}, 0}, {{0, 6.3f, 0}, 12}, {{0, 10.3f, 0}, 20}, {{kPool, 12, 8}, 0}};
    Begin();
    for (const auto& [from, damage] : cases) {
        Player().hitPoints = 100;
        PlaceFeet(from);
        Seconds(1.5f);
        EXPECT_EQ(100 - Player().hitPoints, damage) << "from " << from.y;
    }
}

TEST_F(WalkerTest, SwimsDivesDrownsSurfacesAndJumpsOut) {
    Begin(kPool);
    HoldFor(Key::W, 1.5f);
    ASSERT_TRUE(Walker().swimming);

    HoldFor(Key::C, 2);
    ASSERT_TRUE(Walker().holdingBreath);
    EXPECT_TRUE(Walker().hideWeapon);
    // Moving the start of the dive back saves a long wait. At 14.9 s under water no harm is done
    // yet; by 16.9 s two chokes have cost 14 points, 7 each.
    Walker().diveStartTime = Time::Now() - 14.5f;
    Seconds(0.4f);
    EXPECT_EQ(Player().hitPoints, 100);
    Seconds(2);
    EXPECT_EQ(Player().hitPoints, 86);
    EXPECT_EQ(Heard("player/choke"), 2);

    Hold(Key::Space);
    ASSERT_TRUE(Until([] { return !Walker().belowWater; }, 5));
    Release(Key::Space);
    Seconds(0.5f);
    EXPECT_EQ(Heard("player/gasp"), 1);

    Hold(Key::W);
    ASSERT_TRUE(Until([] { return Feet().z > 13.2f; }, 4));
    Press(Key::Space);
    Seconds(1.5f);
    EXPECT_FALSE(Walker().inWater);
    EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(WalkerTest, ALadderIsClimbedTheWayThePlayerLooks) {
    Begin(kLadder);
    Pitch(30);
    HoldFor(Key::W, 1.1f);
    ASSERT_TRUE(Walker().climbing);
    EXPECT_GT(Feet().y, 1);
    EXPECT_THAT(VelocityOver(0.5f), Near(kZero, 0.02f)) << "it hangs on";

    Pitch(-40);
    Hold(Key::W);
    Frames(4);
    EXPECT_LT(VelocityOver(0.2f).y, -2);

    Pitch(30);
    ASSERT_TRUE(Until([] { return Feet().z > 5; }, 3));
    EXPECT_NEAR(Feet().y, 4, 0.1f);
    EXPECT_FALSE(Walker().climbing);
}

TEST_F(WalkerTest, ALedgeHaulsThePlayerUpOnce) {
    Begin(kLedge);
    Hold(Key::W);
    Seconds(0.9f);
    Press(Key::Space);
    ASSERT_TRUE(Until([] { return Feet().z > 5; }, 3));
    EXPECT_NEAR(Feet().y, 4, 0.1f);

    // W is still held, so this repeats the approach. A peak under 2 is what a plain jump of about
    // 1.8 gives, which means that the ledge no longer pulls the player up.
    PlaceFeet({kLedge, 0, 1});
    Seconds(0.9f);
    Press(Key::Space);
    EXPECT_LT(PeakOver(1), 2);
}

TEST_F(WalkerTest, APlatformCarriesThePlayerUntilItStepsOff) {
    Begin();
    PlaceFeet({kPlatform, 0.6f, 0});
    Seconds(0.4f);
    for (int frame = 0; frame < 60; ++frame) {
        Named("Platform").transform().Translate({0.05f, 0.02f, 0});
        Frames(1);
    }
    // Sixty frames move the platform by 3 in x and by 1.2 in y. The feet were placed at 0.6 and
    // settled at 0.5, hence 0.5 + 1.2 = 1.7.
    EXPECT_THAT(Feet(), Near({kPlatform + 3, 1.7f, 0}, 0.05f));

    HoldFor(Key::W, 1);
    EXPECT_FALSE(Player().transform().Parent());
}

TEST_F(WalkerTest, OneHealthIsAliveButNoneIsNot) {
    Begin();
    Player().ApplyDamage(99);
    Hold(Key::W);
    Frames(4);
    EXPECT_NEAR(VelocityOver(0.5f).z, 4, 0.1f);

    // A negative heal takes the last point, 1 - 1 = 0. W is still down, so the lack of speed below
    // shows that a dead player no longer answers to the keys.
    Player().HealPlayer(-1);
    Seconds(1.5f);
    EXPECT_FALSE(Player().MouseLookComponent->Enabled());
    EXPECT_LT(Eyes().Position().y, 0.6f);
    EXPECT_LT(Length(VelocityOver(0.3f)), 0.3f);
}

TEST_F(WalkerTest, StepsSoundLikeTheGround) {
    Begin(kHalfSteps);
    HoldFor(Key::W, 3.3f);
    EXPECT_GE(Heard("steps/dirt1") + Heard("steps/dirt2") + Heard("steps/dirt3"), 1);
    EXPECT_GE(Heard("steps/wood1") + Heard("steps/wood2"), 2);
}

}  // namespace
}  // namespace quarry
