/*
 * Plays the brawler demo through simulated keys and simulated time, and checks the fighter, the
 * spawner, the camera and the clip browser by what the scene then holds. The fighter's tests share
 * a fixture that opens a bare scene and offers short ways to its body, its animator and its active
 * limbs. Waits are bounded in game time, so a state that does not come fails the test and does not
 * hang it.
 */
#include <set>

#include "brawler/AgentSpawner.h"
#include "brawler/ControlsAnimListUI.h"
#include "brawler/ImpactVFX.h"
#include "brawler/PlayerCharacterController.h"
#include "brawler/Walker.h"
#include "engine/physics/Collider.h"
#include "support/InputTest.h"

namespace quarry {
namespace {

/// The fighter alone, under a camera that stays put and looks along +x.
class FighterTest : public InputTest {
protected:
    void SetUp() override {
        options.demo = "brawler";
        // The camera has no script to move it, so the directions of the keys stay fixed during a
        // test. Its yaw of 90 degrees turns its view from +z to +x.
        OpenObjects(R"(
            Fighter: {base: brawler/fighter}
            Camera: {rotation: [30, 90, 0], Camera: {}})");
    }

    PlayerCharacterController& Fighter() { return Named<PlayerCharacterController>("Fighter"); }
    Transform& Body() { return Fighter().transform(); }
    Animator& Motion() { return *Fighter().Get<Animator>(); }

    [[nodiscard]] bool Reaches(std::string_view state, float within = 2) {
        return Until([&] { return Motion().CurrentStateName() == state; }, within);
    }
    // Counts the enabled sphere colliders below the fighter; the tests take these for the limbs
    // that can strike at the moment.
    int LimbsOn() {
        return std::ranges::count_if(Fighter().object().GetAllInChildren<SphereCollider>(),
                                     [](const auto& limb) { return limb->Enabled(); });
    }
    Handle<Walker> StandingDummy(Vec3 position) {
        const Handle<Object> dummy = Spawn(LoadTemplate("brawler/dummy"), position);
        // Without root motion the dummy's own animation cannot carry it from its place, so a shift
        // must come from the fighter.
        dummy->Get<Animator>()->applyRootMotion = false;
        return dummy->Get<Walker>();
    }
};

TEST_F(FighterTest, RunsAsTheCameraSeesItAndStops) {
    // With the view along +x the camera's right is -z, which is why D leads to kBack and A to
    // kForward.
    for (const auto& [key, way] : {std::pair{Key::W, kRight}, {Key::D, kBack}, {Key::S, kLeft}, {Key::A, kForward}}) {
        const Vec3 start = Body().Position();
        Hold(key);
        Seconds(1);
        EXPECT_THAT(Body().Forward(), Near(way, 0.01f));
        // The projection on the expected way must exceed 3, so a drift to the side does not count
        // as progress.
        EXPECT_GT(Dot(Body().Position() - start, way), 3);

        Release(key);
        ASSERT_TRUE(Reaches("Stop"));
        // Back to rest before the next key, so that each direction starts from standing.
        ASSERT_TRUE(Reaches("Idle"));
    }
}

TEST_F(FighterTest, AReversalHasAMotionOfItsOwn) {
    Hold(Key::D);
    ASSERT_TRUE(Reaches("ChangeDir.Idle"));
    Seconds(1);
    EXPECT_THAT(Body().Forward(), Near(kBack, 0.01f));

    Release(Key::D);
    // No frame passes between the release and this press, so the fighter goes from one run into
    // the opposite one without stopping, and the running variant of the turn must play.
    Hold(Key::A);
    ASSERT_TRUE(Reaches("ChangeDir.Running"));
    Seconds(1);
    EXPECT_THAT(Body().Forward(), Near(kForward, 0.01f));
    EXPECT_EQ(Motion().CurrentStateName(), "Locomotion");
}

TEST_F(FighterTest, GoesRestlessAndCountsAfreshAfterABlow) {
    for (int round = 0; round < 2; ++round) {
        // Together the two waits pin the restless motion to between 4.8 and 5.4 seconds. The
        // second round starts right after a blow and would come too early if the blow had not
        // restarted the count.
        EXPECT_FALSE(Reaches("Idle_Restless", 4.8f));
        ASSERT_TRUE(Reaches("Idle_Restless", 0.6f));
        Press(Key::Mouse1);
        ASSERT_TRUE(Reaches("Idle"));
    }
}

TEST_F(FighterTest, EveryBlowFellsADummyWithItsOwnLimb) {
    std::set<std::string> seen;
    // The variants are not chosen by the test, so it strikes up to 100 times, punches and kicks in
    // turn, until all eight combinations of limb and variant have turned up.
    for (int blow = 0; blow < 100 && seen.size() < 8; ++blow) {
        const bool punch = blow % 2 == 0;
        // Put back at the origin for each blow, because the last one may have moved it and the
        // dummy stands at a fixed 1.6 ahead.
        Body().SetPose(kZero, {});
        const Handle<Walker> dummy = StandingDummy({0, 0, 1.6f});
        Press(punch ? Key::Mouse1 : Key::Mouse2);
        // Read straight after the press, while the parameter and the limb still belong to this
        // blow.
        const int variant = Motion().GetInteger(punch ? "PunchType" : "KickType");
        const std::string blowName = fmt::format("{} {}", Fighter().currentAttackLimb->object().Name(), variant);
        seen.insert(blowName);

        ASSERT_TRUE(Until([&] { return dummy->shouldDie; }, 0.4f)) << blowName;
        // The limb is already off when the hit has registered, so the same blow cannot strike
        // again.
        EXPECT_EQ(LimbsOn(), 0);
        // The newest impact must lie near the dummy's front at chest height, 0.3 before its
        // centre, which shows that the limb and not the body made contact.
        EXPECT_LT(Distance(FindAll<ImpactVFX>().back()->transform().Position(), Vec3(0, 1.1f, 1.3f)), 0.8f) << blowName;
        // The handle turns empty when the dummy is destroyed, and by then the impact must be gone
        // as well.
        ASSERT_TRUE(Until([&] { return !dummy; }, 2));
        EXPECT_FALSE(FindFirst<ImpactVFX>());
    }
    // The set is sorted, so the order here is that of the alphabet. A variant that used a
    // different limb would show up as a name not listed.
    EXPECT_THAT(seen, testing::ElementsAre("FootL 1", "FootL 2", "FootL 3", "FootR 0", "HandL 1", "HandR 0", "HandR 2",
                                           "HandR 3"));
}

TEST_F(FighterTest, TheBodyOnlyShovesADummy) {
    const Handle<Walker> dummy = StandingDummy({0, 0, 2});
    // A runs towards +z, straight into the dummy 2 units ahead. It must be pushed along, yet
    // contact without an attack must not kill it.
    Hold(Key::A);
    Seconds(1);
    EXPECT_GT(Distance(dummy->transform().Position(), Vec3(0, 0, 2)), 0.5f);
    EXPECT_FALSE(dummy->shouldDie);
}

TEST_F(FighterTest, APressOfOneFrameStrikesExactlyOnce) {
    // Six frames hold five physics steps, so one of these presses falls into a frame that has none.
    for (int phase = 0; phase < 6; ++phase) {
        while (Time::FrameCount() % 6 != phase) Frames(1);
        // Pressed and released around a single frame, so a press looked at only in physics steps
        // would be lost in one of the six phases.
        Hold(Key::Mouse1);
        Frames(1);
        Release(Key::Mouse1);
        ASSERT_TRUE(Reaches("Combat.Punch", 0.2f));
        EXPECT_EQ(LimbsOn(), 1);

        // This kick falls into the running punch and must be dropped. The watch on the next line
        // would catch it if it had been stored and started after the return to Idle.
        Press(Key::Mouse2);
        ASSERT_TRUE(Reaches("Idle", 0.6f));
        EXPECT_FALSE(Until([&] { return Motion().CurrentStateName() != "Idle" || LimbsOn() > 0; }, 0.3f));
    }
}

TEST_F(FighterTest, MashingNeverLeavesItUnableToAttack) {
    const std::vector keys{Key::W, Key::A, Key::S, Key::D, Key::Mouse1, Key::Mouse2};
    // A fixed seed replays the same presses, so the bout number in a failure can be reproduced.
    RandomStream random(7);
    for (int bout = 0; bout < 40; ++bout) {
        for (int move = 0; move < 20; ++move) {
            random.Int(0, 2) ? Hold(random.Pick(keys)) : Release(random.Pick(keys));
            Frames(random.Int(1, 12));
        }
        // All keys are let go and 1.5 seconds pass, so what is checked next is a lasting fault and
        // not an attack still under way.
        for (const Key key : keys) Release(key);
        Seconds(1.5f);
        ASSERT_EQ(LimbsOn(), 0);
        Press(Key::Mouse2);
        ASSERT_TRUE(Reaches("Combat.Kick", 0.3f)) << "bout " << bout;
    }
}

TEST_F(FighterTest, AnAttackWithoutItsLimbDoesNotStart) {
    // Both feet lose the component, since a kick may use either. The punch afterwards proves that
    // the refused kick did not leave the fighter stuck.
    for (const char* foot : {"FootL", "FootR"}) DestroyNow(Named(foot).Get<AttackLimb>());
    Press(Key::Mouse2);
    EXPECT_FALSE(Reaches("Combat.Kick", 0.3f));
    Press(Key::Mouse1);
    EXPECT_TRUE(Reaches("Combat.Punch"));
}

TEST_F(FighterTest, FacesAndWatchesATargetWhileItLives) {
    const Handle<Walker> dummy = StandingDummy({-5, 0, 0});
    Fighter().targetEnemy = dummy->object();
    Seconds(2);
    EXPECT_THAT(Body().Forward(), Near(kLeft, 0.01f));
    EXPECT_GT(Dot(Named("Head").transform().Forward(), kLeft), 0.99f);
    // The value eases towards 1 and is at 0.98 after 2 seconds; once the target is gone, 2 more
    // seconds must bring it below 0.03.
    EXPECT_NEAR(Motion().GetFloat("MotionType"), 0.98f, 0.01f);

    Destroy(dummy->object());
    Seconds(2);
    EXPECT_LT(Fighter().IKWeight, 0.03f);
    EXPECT_LT(Motion().GetFloat("MotionType"), 0.03f);
}

using BrawlerTest = InputTest;

TEST_F(BrawlerTest, TheSpawnerKeepsItsPaceAndPassesOverALostPoint) {
    // Bare has an interval of 0 and no point to spawn at, so it must add nothing to the counts
    // below.
    OpenObjects(R"(
        Bare: {AgentSpawner: {agentPrefab: template:brawler/dummy, spawnInterval: 0}}
        Spawner:
          AgentSpawner: {agentPrefab: template:brawler/dummy, spawnInterval: 2.5}
          children: {Point: {position: [7, 0, 3]}})");
    // The first dummy may come only after 2.9 seconds and must be there by 3.2, in spite of the
    // interval of 2.5.
    Seconds(2.9f);
    EXPECT_FALSE(FindFirst<Walker>());
    Seconds(0.3f);
    ASSERT_EQ(FindAll<Walker>().size(), 1u);
    EXPECT_THAT(FindFirst<Walker>()->transform().Position(), Near({7, 0, 3}));
    Seconds(3.2f);
    // The point itself and two dummies, which hang below the spawner, after 6.4 seconds in all.
    EXPECT_EQ(Named("Spawner").transform().ChildCount(), 3);

    Destroy(Named("Point"));
    // Twice the interval passes without a point, and the count must stay at two.
    Seconds(5);
    EXPECT_EQ(FindAll<Walker>().size(), 2u);
}

TEST_F(BrawlerTest, TheCameraFollowsItsMarkerIfThereIsOne) {
    const std::string camera = "Camera: {position: [1, 0, 0], ThirdPersonCamera: {}}\n";
    OpenObjects(camera);
    Seconds(1);
    EXPECT_THAT(Named("Camera").transform().Position(), Near(kRight));

    OpenObjects(camera + "CamPos: {position: [11, 0, 0], rotation: [0, 90, 0]}");
    Seconds(1);
    // The camera closes 5 percent of the gap per frame. From a gap of 10, sixty frames leave 10
    // times 0.95 to the power 60, about 0.46, so it stands near 10.54.
    EXPECT_THAT(Named("Camera").transform().Position(), Near({10.55f, 0, 0}, 0.06f));
    EXPECT_GT(Named("Camera").transform().Forward().x, 0.99f);

    // Six frames hold five physics steps: it must move as far in the frame that has none.
    const auto x = [&] { return Named("Camera").transform().Position().x; };
    for (int frame = 0; frame < 6; ++frame) {
        const float before = x();
        Frames(1);
        // Compares the step with the distance that was left before it, so the expected share stays
        // 0.05 while the steps themselves shrink.
        EXPECT_NEAR((x() - before) / (11 - before), 0.05, 0.003);
    }
}

TEST_F(BrawlerTest, EveryListOfTheBrowserPlaysAndEndsOnTheMarker) {
    options.demo = "clips";
    Open("demos/Clips");
    Animator& figure = Named<Animator>("Figure");
    const auto idle = [&] { return figure.CurrentStateName() == "Idle"; };

    std::size_t labels = 0;
    for (const ClipListSet& set : Named<ControlsAnimListUI>("Browser").sets) {
        for (const ClipList& list : set.lists) {
            labels += list.clips.size();
            // The parameter takes the length of the list, and the state named after the set and
            // the list must be playing within 0.2 seconds.
            figure.SetInteger(list.parameter, static_cast<int>(list.clips.size()));
            Seconds(0.2f);
            EXPECT_EQ(figure.CurrentStateName(), set.label + "." + list.label);
            ASSERT_TRUE(Until(idle, 4));
            // A few frames more, to see that the figure stays in Idle and the list does not start
            // over.
            Frames(4);
            EXPECT_TRUE(idle());
            // The parameter must be back at -1, or the request would still stand.
            EXPECT_EQ(figure.GetInteger(list.parameter), -1);
            EXPECT_THAT(figure.transform().Position(), Near(Named("Marker").transform().Position()));
        }
    }
    // The total guards the loops above, which would pass without a check if the lists were empty.
    EXPECT_EQ(labels, 220u);
}

}  // namespace
}  // namespace quarry
