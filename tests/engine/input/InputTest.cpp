/*
 * Feeds keys, mouse, pad, fingers and virtual controls into a running game and checks what Input
 * reports frame by frame. Each test runs on the same small input.yaml, written before the game
 * opens, and picks a scene that either leaves the mouse free or captures it. Events fed between
 * frames take effect when frames run, so the order of feeding, running and asking is what the
 * tests are about.
 */
#include "support/InputTest.h"

#include "engine/content/Node.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

using Phase = Pointer::Phase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Counts the frames and the physics steps that see the press, so a press that is lost or seen
// twice shows up as a wrong total.
class JumpCounter : public Behaviour {
public:
    int inFrames = 0;
    int inSteps = 0;

private:
    void OnFrame() override { inFrames += Input::Pressed("Jump"); }
    void OnPhysicsStep() override { inSteps += Input::Pressed("Jump"); }
};
REFLECT(JumpCounter);

class Controls : public InputTest {
protected:
    void SetUp() override {
        WriteContent("input.yaml", R"(
buttons: {Jump: [Space, PadA], Fire: [Mouse1], Pause: [Pause]}
axes:
  Horizontal: {negative: [A], positive: [D], pad: LeftX, deadZone: 0.2, easing: 3}
  Mouse X: {mouse: X, scale: 0.1}
)");
    }

    void OpenMenu() { OpenObjects("Player: {JumpCounter: {}}"); }
    // MouseCapture makes the difference from the menu: here the mouse steers the view while time
    // runs and the game has the focus.
    void OpenLevel() { OpenObjects("Player: {JumpCounter: {}, MouseCapture: {}}"); }
    JumpCounter& Jumps() { return Named<JumpCounter>("Player"); }

    static std::vector<Phase> Phases(std::span<const Pointer> pointers) {
        std::vector<Phase> phases;
        for (const Pointer& pointer : pointers) phases.push_back(pointer.phase);
        return phases;
    }
};

TEST_F(Controls, EveryPressIsSeenByOneFrameAndOneStepAtAnyFrameRate) {
    OpenMenu();
    for (double frameSeconds : {1.0 / 240, 1.0 / 60, 0.1}) {
        Jumps().inFrames = Jumps().inSteps = 0;
        for (int press = 0; press < 7; ++press) {
            // The key goes down and up before any frame runs, so the press must be remembered
            // though the key is already up. It must also wait for a step if its own frame has
            // none, and count once if a frame has several.
            Hold(Key::Space);
            Release(Key::Space);
            for (int frame = 0; frame < 6; ++frame) Game().Frame(frameSeconds);
        }
        EXPECT_EQ(Jumps().inFrames, 7) << frameSeconds;
        EXPECT_EQ(Jumps().inSteps, 7) << frameSeconds;
    }
}

TEST_F(Controls, APressWhileTimeStandsStillNeverReachesAStep) {
    OpenMenu();
    // At scale 0 frames go on but steps don't. The press must be forgotten by the time the scale
    // is back at 1, or the player would jump on resuming.
    Time::SetScale(0);
    Press(Key::Space);
    Time::SetScale(1);
    Frames(5);
    EXPECT_EQ(Jumps().inFrames, 1);
    EXPECT_EQ(Jumps().inSteps, 0);
}

TEST_F(Controls, AButtonIsHeldUntilItsLastSourceLetsGo) {
    OpenMenu();
    Hold(Key::Space);
    Frames(1);
    // Jump is already held by Space, so a second source doesn't count as a new press and inFrames
    // stays at 1.
    Press(Key::PadA);
    Input::SetVirtualButton("Jump", true);
    Release(Key::Space);
    Frames(1);
    EXPECT_TRUE(Input::Held("Jump"));
    EXPECT_EQ(Jumps().inFrames, 1);

    Input::SetVirtualButton("Jump", false);
    // No frame has run since the virtual button was let go, so the release must show at once.
    EXPECT_TRUE(Input::Released("Jump"));
}

TEST_F(Controls, KeysEaseAnAxisAndTurnRoundAtOnce) {
    OpenMenu();
    Hold(Key::D);
    Frames(10);
    EXPECT_EQ(Input::RawAxis("Horizontal"), 1);
    // Easing 3 is a change of 3 per second, so ten frames of 1/60 s reach 0.5, while the raw value
    // is 1 straight away.
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5, 1e-4);

    Release(Key::D);
    Hold(Key::A);
    Frames(1);
    // The opposite key drops the 0.5 at once and eases from zero: one frame gives -3/60 = -0.05.
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.05, 1e-4);

    // A is still held, so the two keys cancel out and the axis returns to exactly 0 without
    // swinging past it.
    Hold(Key::D);
    Frames(2);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(Controls, StickKeysAndGamepadShareOneBoundedAxis) {
    OpenMenu();
    InputFeed::Pad(PadAxis::LeftX, -0.15f);
    Frames(1);
    EXPECT_EQ(Input::RawAxis("Horizontal"), 0);
    InputFeed::Pad(PadAxis::LeftX, 0.6f);
    Frames(1);
    // Travel beyond the dead zone is stretched to the full range: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    // The pad isn't eased, or one frame would give only 0.05.
    EXPECT_FLOAT_EQ(Input::Axis("Horizontal"), 0.5f);

    Input::SetVirtualAxis("Horizontal", 1);
    Hold(Key::D);
    Frames(1);
    // Stick, key and pad all push the same way here, and the sum is still held to 1.
    EXPECT_EQ(Input::RawAxis("Horizontal"), 1);
}

TEST_F(Controls, TheMouseLooksOnlyWhileItIsCaptured) {
    OpenLevel();
    const auto looks = [&] {
        Look({50, 0});
        return Input::RawAxis("Mouse X");
    };
    // A motion of 50 at scale 0.1 gives 5. While the mouse is captured it isn't a pointer, so the
    // list stays empty.
    EXPECT_FLOAT_EQ(looks(), 5);
    EXPECT_THAT(Phases(Input::Pointers()), IsEmpty());
    Input::SetVirtualAxis("Mouse X", 3);
    Frames(1);
    EXPECT_EQ(Input::RawAxis("Mouse X"), 0) << "motion lasts one frame";

    // Stopped time, lost focus and an inactive MouseCapture object each free the mouse. With time
    // stopped it comes back as a hovering pointer for the menu.
    Time::SetScale(0);
    EXPECT_EQ(looks(), 0);
    EXPECT_THAT(Phases(Input::Pointers()), ElementsAre(Phase::Hovering));
    Time::SetScale(1);
    Game().SetFocus(false);
    EXPECT_EQ(looks(), 0);
    Game().SetFocus(true);
    EXPECT_FLOAT_EQ(looks(), 5);
    Named("Player").SetActive(false);
    EXPECT_EQ(looks(), 0);
}

TEST_F(Controls, EscapePausesWhileCapturedAndOtherwiseGoesBack) {
    OpenLevel();
    Hold(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::Pressed("Pause"));
    // Stands for the game pausing on the press. The release must still go to Pause, where the
    // press went, although the mouse is free by now.
    Time::SetScale(0);
    Release(Key::Escape);
    Frames(1);
    EXPECT_TRUE(Input::Released("Pause"));
    EXPECT_FALSE(Input::Released(Key::Back)) << "it would close the popup that it has just opened";

    Press(Key::Escape);
    EXPECT_TRUE(Input::Released(Key::Back));
    EXPECT_FALSE(Input::Released("Pause"));
}

TEST_F(Controls, TheClickThatResumesPlayDoesNotFire) {
    OpenLevel();
    Time::SetScale(0);
    // The button goes down while the mouse is free, so it belongs to a pointer. When capture
    // returns, that pointer is cancelled, and the button, though still down, doesn't become Fire.
    Hold(Key::Mouse1);
    Frames(1);
    Time::SetScale(1);
    Frames(1);
    EXPECT_FALSE(Input::Held("Fire"));
    EXPECT_THAT(Phases(Input::Pointers()), ElementsAre(Phase::Cancelled));
}

TEST_F(Controls, WithTouchControlsTheMouseIsOnlyAFinger) {
    options.touch = true;
    OpenLevel();
    EXPECT_FALSE(Input::MouseCaptured());
    EXPECT_THAT(Phases(Input::Pointers()), IsEmpty());

    InputFeed::MouseTo({30, 40});
    Hold(Key::Mouse1);
    Frames(1);
    ASSERT_THAT(Phases(Input::Touches()), ElementsAre(Phase::Pressed));
    EXPECT_EQ(Input::Touches()[0].position, Vec2(30, 40));
    EXPECT_FALSE(Input::Held("Fire"));
}

TEST_F(Controls, AFlickWithinOneFrameKeepsItsStartItsEndAndItsOrder) {
    OpenMenu();
    // Finger 1 lands, moves and lifts before one frame has run. Its story is spread over two
    // frames: first the press at (100, 100), then the release with the whole move of (30, 0).
    // Finger 0 stays first in the list throughout.
    InputFeed::FingerDown(0, {5, 5});
    InputFeed::FingerDown(1, {100, 100});
    InputFeed::FingerTo(1, {130, 100});
    InputFeed::FingerUp(1);

    Frames(1);
    ASSERT_THAT(Phases(Input::Touches()), ElementsAre(Phase::Pressed, Phase::Pressed));
    EXPECT_EQ(Input::Touches()[1].position, Vec2(100, 100));
    Frames(1);
    ASSERT_THAT(Phases(Input::Touches()), ElementsAre(Phase::Held, Phase::Released));
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(30, 0));
    Frames(1);
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Phase::Held));
}

TEST_F(Controls, LosingTheFocusReleasesEverything) {
    OpenLevel();
    Hold(Key::D);
    Hold(Key::Mouse1);
    InputFeed::Pad(PadAxis::LeftX, 1);
    InputFeed::FingerDown(0, {5, 5});
    Input::SetVirtualAxis("Horizontal", 1);
    Input::SetVirtualButton("Jump", true);
    Frames(10);

    Game().SetFocus(false);
    Frames(1);
    // Easing back at 3 per second would need more than this one frame, so the axis has to be cut
    // to zero.
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_TRUE(Input::Released("Fire"));
    EXPECT_TRUE(Input::Released("Jump"));
    // Cancelled, not Released, so that a control under the finger doesn't take it for a tap.
    EXPECT_THAT(Phases(Input::Touches()), ElementsAre(Phase::Cancelled));
}

TEST_F(Controls, AMisspeltNameIsAnError) {
    OpenMenu();
    EXPECT_THROW(Input::Held("Jmup"), std::invalid_argument);
    EXPECT_THROW(Input::Axis("Jump"), std::invalid_argument);

    // The running game has its bindings already, so it must quit before the new file can count.
    // Starting again doesn't throw; the error comes with the first question to Input.
    Quit();
    WriteContent("input.yaml", "buttons:\n  Jump: [Spacebar]");
    Game();
    EXPECT_THAT([] { Input::Held("Jump"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("input.yaml:2: unknown key 'Spacebar'")));
}

}  // namespace
}  // namespace quarry
