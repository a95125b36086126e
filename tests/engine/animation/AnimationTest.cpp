/*
 * Tests animation clips, the simple player that mixes them and the state machine that moves
 * between them. A clip or controller is written as YAML and put on a small figure with a body, an
 * arm and a head; the tests then step frames and compare the pose with a value worked out by hand.
 * Sixty frames make one second, which is the basis of the expected numbers. Puppet, on the same
 * figure, records the events that were called.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/Reflect.h"
#include "support/SceneTest.h"

namespace quarry {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The target for what clips and events can reach besides transforms: fields to animate, operations
// to call, and the look-at pass. `gaze` and `heed` are handed to the animator at every pass, so a
// test only has to set them.
class Puppet : public Behaviour, public LookAtHandler {
public:
    float amount = 7;
    Color tint = kWhite;
    bool lit = false;
    Vec3 gaze{};
    float heed = 0;
    std::vector<std::string> heard;

    void Say(std::string word) { heard.push_back(std::move(word)); }
    void Freeze(Handle<Animator> animator) { animator->speed = 0; }
    // Empties the list as it returns it, so that each check sees just what was called since the
    // last one.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    void OnLookAtPass() override {
        Get<Animator>()->SetLookAtPosition(gaze);
        Get<Animator>()->SetLookAtWeight(heed);
    }
};
REFLECT(Puppet, CONFIGURED(amount, tint, lit), OPERATIONS(Say, Freeze));

class Announcer : public StateBehaviour {
    void OnStateEnter(Animator&) override { Get<Puppet>()->Say("enter"); }
    void OnStateExit(Animator&) override { Get<Puppet>()->Say("exit"); }
};
REFLECT(Announcer);

class AnimationTest : public SceneTest {
protected:
    /// Opens a figure with `component` on it, at the very start of its animation.
    void OpenFigure(const std::string& component) {
        Game();
        // Time stands still while the scene opens, so the clips are still at 0 when a test begins
        // to count frames.
        Time::SetScale(0);
        // The text ends with an indent of two spaces, which makes `component` an entry of Figure,
        // beside Puppet and children. It has to stay on one line to fit there.
        OpenObjects(R"(
Figure:
  Puppet: {}
  children:
    Body:
      position: [0, 1, 0]
      children:
        Arm: {position: [1, 0, 0], rotation: [-10, 0, 0], scale: 2}
        Head: {}
  )" + component);
        Time::SetScale(1);
    }

    Animation& Play(const std::string& clips) {
        // `clips` goes straight after the key, so it has to begin with a line break and be
        // indented by more than one space.
        WriteContent("templates/player.yaml", "Animation:\n clips:" + clips);
        OpenFigure("base: player");
        return Named<Animation>("Figure");
    }

    Animator& Control(const std::string& controller, const std::string& fields = "") {
        WriteContent("animators/test.yaml", controller);
        OpenFigure("Animator: {controller: test, " + fields + "}");
        return Named<Animator>("Figure");
    }

    Puppet& puppet() { return Named<Puppet>("Figure"); }
    Transform& arm() { return Named("Arm").transform(); }
    float BodyX() { return Named("Body").transform().LocalPosition().x; }
};

TEST(CurveTest, KeysAreJoinedByTheirEase) {
    // Listed values are spread evenly over the length: [0, 10, 0] has its keys at 0, 0.5 and 1, so
    // 0.25 gives 5. Keys may come in any order, and times outside them take the nearest end.
    // Smooth follows 3t² - 2t³ between two keys, which is 0.15625 at a quarter, and does not
    // overshoot between equal keys.
    const struct {
        const char* yaml;
        float time, value;
    } cases[] = {
        {"3", 0.5f, 3},
        {"[0, 10, 0]", 0.25f, 5},
        {"{2: 4, 1: 2}", 1.5f, 3},
        {"{1: 2, 2: 4}", -1, 2},
        {"{1: 2, 2: 4}", 9, 4},
        {"{0: 1, 1: 5, ease: Step}", 0.99f, 1},
        {"{0: 0, 1: 1, ease: Smooth}", 0.25f, 0.15625f},
        {"{0: 0, 0.1: 1, 1: 1, ease: Smooth}", 0.3f, 1},
    };
    for (const auto& [yaml, time, value] : cases) {
        EXPECT_FLOAT_EQ(Curve::FromNode(Node::Parse(yaml, "curve")).At(time), value) << yaml;
    }

    // First and last value are equal, so the slope at the seam comes from the keys on either side
    // of it: from -1 to 1 over two seconds, which is 1. With a flat start the value at 0.01 would
    // be near 0.
    const Curve swing = Curve::FromNode(Node::Parse("{0: 0, 1: 1, 2: 0, 3: -1, 4: 0, ease: Smooth}", "curve"));
    EXPECT_NEAR(swing.At(0.01f), 0.01f, 1e-3f) << "a loop keeps its pace across the seam";
}

TEST_F(AnimationTest, ClipsDriveTransformsAndFields) {
    Play(R"(
  all:
    ease: Linear
    curves:
      Arm: {move.y: [0, 2], turn.x: [0, 80], grow: [1, 3]}
      Body/Head: {position: [[0, 0, 0], [2, 4, 6]], active: {0: true, 0.4: false}}
      Body: {rotation: [0, 90, 0]}
      Tail?: {turn.x: 5}
      .: {Puppet.amount: [0, 10], Puppet.tint: [white, black 0], Puppet.lit: {0: false, 0.4: true}}
)")
        .Play("all");
    // Half of the clip. `move` and `turn` add to the resting pose and `grow` multiplies it: the
    // arm's -10 degrees and 40 make 30, and its scale of 2 doubles to 4. `position` and `rotation`
    // replace the pose instead.
    Frames(30);

    EXPECT_THAT(arm().LocalPosition(), Near({1, 1, 0}));
    EXPECT_THAT(arm().LocalAngles(), Near({30, 0, 0}));
    EXPECT_THAT(arm().LocalScale(), Near({4, 4, 4}));
    EXPECT_THAT(Named("Head").transform().LocalPosition(), Near({1, 2, 3}));
    EXPECT_THAT(Named("Body").transform().Forward(), Near(kRight));
    EXPECT_FALSE(Named("Head").ActiveSelf());
    EXPECT_NEAR(puppet().amount, 5, 1e-3f);
    EXPECT_NEAR(puppet().tint.a, 0.5f, 1e-3f);
    EXPECT_TRUE(puppet().lit);
}

TEST_F(AnimationTest, WrapModesDecideWhatFollowsTheEnd) {
    Animation& player = Play(R"(
  slide: {ease: Linear, curves: {Body: {move.x: [0, 1]}}, events: {0: Say start, 0.5: Say half, 1: Say end}})");
    const struct {
        WrapMode mode;
        float x;
        bool playing;
        std::vector<std::string> heard;
    } cases[] = {
        {WrapMode::Once, 1, false, {"start", "half", "end"}},
        {WrapMode::Hold, 1, true, {"start", "half", "end"}},
        {WrapMode::Loop, 0.25f, true, {"start", "half", "end", "start"}},
        {WrapMode::PingPong, 0.75f, true, {"start", "half", "end"}},
    };
    for (const auto& [mode, x, playing, heard] : cases) {
        SCOPED_TRACE(NameOf(mode));
        player.Stop();
        player.State("slide").wrapMode = mode;
        player.Play("slide");
        // A quarter of a second past the end of a clip that lasts one. Loop has started over and
        // stands at 0.25, calling the first event again; PingPong is on its way back at 0.75 and
        // has not yet reached the event at 0.5.
        Frames(75);
        EXPECT_NEAR(BodyX(), x, 1e-3f);
        EXPECT_EQ(player.IsPlaying("slide"), playing);
        EXPECT_EQ(puppet().TakeHeard(), heard);
    }
}

TEST_F(AnimationTest, AStateCanBeTurnedRoundAndScrubbed) {
    Animation& player = Play(R"(
  lower: {length: 2, wrap: Hold, ease: Linear, curves: {Body: {move.x: [0, 1]}}, events: {0.5: Say a, 0.6: Say b}})");
    AnimationState& lower = player.State("lower");
    lower.speed = 4;
    player.CrossFade("lower", 0.35f);
    // Three frames at speed 4 are 0.2 s of a clip of 2 s, hence 0.1.
    Frames(3);
    EXPECT_NEAR(BodyX(), 0.1f, 1e-3f) << "with nothing to fade from it shows in full";
    Seconds(2);
    EXPECT_EQ(lower.NormalizedTime(), 1);

    // One frame at this speed runs the whole 2 s backwards. Both events are passed in that frame
    // and must be called in the order in which they are met, b before a.
    lower.speed = -120;
    Frames(1);
    EXPECT_THAT(puppet().TakeHeard(), ElementsAre("a", "b", "b", "a"));

    lower.speed = 0;
    // At speed 0 the state still has to show the time that it is given.
    lower.SetNormalizedTime(0.25f);
    Frames(1);
    EXPECT_NEAR(BodyX(), 0.25f, 1e-3f);
}

TEST_F(AnimationTest, CrossFadesAndLayersMixPoses) {
    Animation& player = Play(R"(
  idle: {wrap: Loop, curves: {Body: {move.x: 1}, Arm: {move.y: 1}}}
  walk: {wrap: Loop, curves: {Body: {move.x: 3}, Head: {move.z: 1}}}
  fire: {length: 0.2, curves: {Body: {move.x: -5}}}
)");
    player.State("idle").layer = player.State("walk").layer = -1;
    player.Play("idle");
    for (int frame = 0; frame < 15; ++frame) {
        // Asking again each frame must not restart the fade. After 15 of its 30 frames the body is
        // midway between 1 and 3. The arm, which walk does not move, is midway between 1 and its
        // resting place.
        player.CrossFade("walk", 0.5f);
        Frames(1);
    }
    EXPECT_NEAR(BodyX(), 2, 1e-3f);
    EXPECT_NEAR(arm().LocalPosition().y, 0.5f, 1e-3f);
    Frames(20);
    EXPECT_FALSE(player.IsPlaying("idle"));
    EXPECT_EQ(arm().LocalPosition().y, 0);

    player.Play("fire");
    Frames(2);
    EXPECT_EQ(BodyX(), -5);
    EXPECT_EQ(Named("Head").transform().LocalPosition().z, 1) << "the lower layer shows where the upper is silent";
    Seconds(0.5f);
    EXPECT_EQ(BodyX(), 3);

    // Stopping::All ends walk on the lower layer too. When fire is over nothing plays: the body
    // keeps the last pose, while the head, let go by walk, is back at rest.
    player.Play("fire", Stopping::All);
    Seconds(0.5f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(BodyX(), -5);
    EXPECT_EQ(Named("Head").transform().LocalPosition().z, 0);
}

TEST_F(AnimationTest, WhatAnEventSwitchesOnIsPosedInTheSameFrame) {
    OpenObjects(R"(
Screen:
  children:
    Popup:
      active: false
      Animation: {clips: {open: {curves: {.: {scale: 0.5}}}}, autoplay: open}
    Opener:
      Animation: {clips: {go: {events: {0.1: [Object@Popup.SetActive true]}}}, autoplay: go}
)");
    ASSERT_TRUE(Until([&] { return Named("Popup").Active(); }, 1));
    EXPECT_THAT(Named("Popup").transform().LocalScale(), Near(Vec3(0.5f)));
}

TEST_F(AnimationTest, ClipsThatDoNotSuitTheFigureAreReportedOnceAndPlayOn) {
    Animation& player = Play(R"(
  odd:
    curves:
      Tail: {turn.x: 5}
      .: {Puppet.size: 1, Puppet.tint: 1}
      Body: {move.x: 2}
    events: {0: Sing}
)");
    player.Play("odd");
    Frames(3);
    // Three frames were played, yet each mismatch is reported once. What does fit, the body's
    // move, still plays.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail"), HasSubstr("size"), HasSubstr("tint"), HasSubstr("Sing")));
    EXPECT_EQ(BodyX(), 2);
    EXPECT_ANY_THROW(player.Play("even"));
}

TEST_F(AnimationTest, BrokenClipsAndControllersAreRefused) {
    Game();
    for (const char* yaml : {"{length: 0}", "{wrap: Forever}", "{curves: {A: {spin: 1}}}", "{curves: {A: {move.w: 1}}}",
                             "{curves: {A: {move.x: []}}}", "{curves: {A: {move.x: {1: 0, 1.0: 2}}}}",
                             "{events: {2: Late}}", "{events: {0: Nobody.Call}}"}) {
        EXPECT_THROW(Assets::Load<AnimationClip>(Node::Parse(yaml, "clip")), ContentError) << yaml;
    }
    // Among these are a target state that does not exist, a parameter that was not declared, a
    // condition cut short, and a behaviour that is not a StateBehaviour.
    for (const char* yaml :
         {"{states: {}}", "{states: {A: {to: {B: {}}}}}", "{states: {A: {to: {A: Go}}}}",
          "{parameters: {N: 0}, states: {A: {to: {A: N = 1}}}}", "{parameters: {N: 0}, states: {A: {to: {A: N and}}}}",
          "{states: {A: {clips: [{}]}}}", "{states: {A: {behaviours: Puppet}}}"}) {
        EXPECT_THROW(Assets::Load<AnimatorController>(Node::Parse(yaml, "animator")), ContentError) << yaml;
    }
}

TEST_F(AnimationTest, TransitionsFollowConditionsAndExitTimes) {
    Animator& animator = Control(R"(
parameters: {Speed: 0, Tired: true}
states:
  Idle: {to: {Combat.Charge: {if: Speed > 0.5 and not Tired, fade: 0.5}}}
  Combat.Charge: {clip: {curves: {Body: {move.x: 4}}}, behaviours: Announcer, to: {Idle: {}}}
)");
    animator.SetFloat("Speed", 1);
    Frames(2);
    EXPECT_EQ(animator.CurrentState().fullPathHash, StateHash("Base Layer.Idle"));
    EXPECT_EQ(animator.NextState().fullPathHash, 0);

    animator.SetBool("Tired", false);
    Frames(15);
    // The condition fails halfway through the fade, and a transition that has begun must still be
    // completed. Tired also keeps Idle from charging again later on.
    animator.SetBool("Tired", true);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_EQ(animator.NextState().fullPathHash, StateHash("Combat.Charge"));
    EXPECT_NEAR(BodyX(), 2, 1e-3f);
    EXPECT_THAT(puppet().TakeHeard(), ElementsAre("enter"));

    // Charge has no condition on its way out, so it leaves when its clip of 60 frames ends: not
    // yet after 58, but by 63.
    Frames(43);
    EXPECT_TRUE(animator.CurrentState().IsName("Charge"));
    Frames(5);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_THAT(puppet().TakeHeard(), ElementsAre("exit"));
    EXPECT_EQ(BodyX(), 0);
    EXPECT_ANY_THROW(animator.SetBool("Tried", true));
}

TEST_F(AnimationTest, TransitionsFromAnyStateFireOnceForEachCause) {
    Animator& animator = Control(R"(
parameters: {Walk: trigger, Die: false}
fade: 0.1
states:
  Idle: {}
  Walk: {behaviours: Announcer}
  Dying: {clip: {length: 0.5}, to: {Dead: {fade: 0.001}}}
  Dead: {}
any: {Walk: Walk, Dying: Die}
)");
    for (int frame = 0; frame < 30; ++frame) {
        // The trigger is set again during the whole fade into Walk, and that must not count as a
        // second entry. Set once Walk is current, it does lead from Walk into itself.
        if (!animator.CurrentState().IsName("Walk")) animator.SetTrigger("Walk");
        Frames(1);
    }
    EXPECT_THAT(puppet().TakeHeard(), ElementsAre("enter"));

    animator.SetTrigger("Walk");
    Frames(1);
    EXPECT_TRUE(animator.NextState().IsName("Walk"));

    // Die stays true. If the transition fired whenever that holds, Dying would start over and
    // never get to Dead.
    animator.SetBool("Die", true);
    EXPECT_TRUE(Until([&] { return animator.NextState().IsName("Dead"); }, 1));
    EXPECT_TRUE(animator.CurrentState().IsName("Dying"));
}

TEST_F(AnimationTest, ANumberPicksOrBlendsClips) {
    Animator& animator = Control(R"(
parameters: {N: 0, Blend: false}
states:
  Wait: {to: {Pick: N > 0}}
  Pick:
    pick: N
    clips: [{}, {curves: {Body: {move.x: 1}}}, {curves: {Body: {move.x: 2}}}]
    to: {Blend: Blend}
  Blend:
    blend: N
    clips: {1: {length: 1, curves: {Body: {move.x: 10}}}, 3: {length: 3, curves: {Body: {move.x: 20}}}}
)");
    animator.SetInteger("N", 1);
    Frames(1);
    // A pick is made on entering the state, so this change comes too late and clip 1 goes on. A
    // blend, below, follows the number every frame.
    animator.SetInteger("N", 2);
    Frames(1);
    EXPECT_EQ(BodyX(), 1);

    animator.SetBool("Blend", true);
    // Numbers outside the keys take the nearest clip, and 2 lies midway between 1 and 3. It comes
    // last because the length checked afterwards, midway between 1 and 3 seconds, depends on it.
    for (const auto& [n, x] : {std::pair{0, 10}, {9, 20}, {2, 15}}) {
        animator.SetInteger("N", n);
        Frames(1);
        EXPECT_EQ(BodyX(), x);
    }
    EXPECT_EQ(animator.CurrentState().length, 2);
}

TEST_F(AnimationTest, RootMotionCarriesTheFigureThroughTheRoundsOfALoop) {
    Animator& animator = Control(R"(
states:
  Turn: {clip: {length: 0.1, travel: {turn: [0, 90]}}, to: {Walk: {}}}
  Walk: {clip: {length: 0.7, wrap: Loop, travel: {z: [0, 1.4]}}}
)");
    ASSERT_TRUE(Until([&] { return animator.CurrentState().IsName("Walk"); }, 1));
    Frames(179);
    // The quarter turn points the walk along x. At 1.4 units per 0.7 s it covers 6 in three
    // seconds, more than four rounds, so the jump back at each seam must not be taken as movement.
    EXPECT_THAT(animator.transform().Position(), Near({6, 0, 0}, 0.01f));
}

TEST_F(AnimationTest, TheHeadHeedsTheLookAtPass) {
    Control("states: {Idle: {}}", "head: Head");
    // Level with the head, and as far to the side as ahead, which makes 45 degrees at full weight.
    puppet().gaze = {5, 1, 5};
    for (const auto& [heed, yaw] : {std::pair{1.f, 45.f}, {0.5f, 22.5f}, {0.f, 0.f}}) {
        puppet().heed = heed;
        Frames(5);
        EXPECT_NEAR(Named("Head").transform().Angles().y, yaw, 0.01f);
    }
}

TEST_F(AnimationTest, AnAnimatorRunsOnRealTimePausesAndStartsAfresh) {
    Animator& animator = Control(R"(
parameters: {Close: trigger}
states:
  Open: {clip: {ease: Linear, curves: {Body: {move.x: [0, 1]}}, events: {0.74: Freeze}}, to: {Shut: Close}}
  Shut: {clip: {ease: Linear, curves: {Body: {move.x: [0, 1]}}}, speed: -2}
)",
                                 "realTime: true");
    Time::SetScale(0);
    Frames(14);
    animator.SetEnabled(false);
    Frames(30);
    EXPECT_NEAR(BodyX(), 0.25f, 1e-3f);
    animator.SetEnabled(true);
    // The time spent disabled is not made up, so the clip goes on from 0.25. Freeze, called at
    // 0.74, stops it at the next frame's 0.75.
    Frames(60);
    EXPECT_NEAR(BodyX(), 0.75f, 1e-3f);

    // Freeze left the speed at 0, and the trigger would not be acted on without time. Shut runs
    // backwards from its end at double speed, so three frames take it from 1 to 0.9.
    animator.speed = 1;
    animator.SetTrigger("Close");
    Frames(3);
    EXPECT_NEAR(BodyX(), 0.9f, 1e-3f);

    animator.object().SetActive(false);
    // Set while the figure is inactive, the trigger must be forgotten. The animator starts over in
    // Open, six frames in.
    animator.SetTrigger("Close");
    animator.object().SetActive(true);
    Frames(6);
    EXPECT_EQ(animator.CurrentStateName(), "Open");
    EXPECT_NEAR(BodyX(), 0.1f, 1e-3f);
}

}  // namespace
}  // namespace quarry
