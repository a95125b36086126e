/*
 * Checks the frame pacer on invented times, then drives a real desktop window on a private X
 * display. The fixture opens a small scene, finds the window by name and sends it keyboard, mouse
 * and window commands. These pass through the X server and SDL before a Desktop frame makes them
 * visible to Input and the scene. Since the server works at its own pace, the tests poll with
 * Arrives, which runs frames until a condition holds.
 */
#include "engine/host/Desktop.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Toggle.h"
#include "support/SceneTest.h"
#include "support/VirtualDisplay.h"

namespace quarry {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, KeepsTheRateThroughOversleepingAndDoesNotRushAfterAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    auto now = start;
    // At 50 frames a second the deadlines lie 20 ms apart, counted from the start and not from the
    // late wake-up. The last one is at 1000 ms, so the final 3 ms give 1003; if the oversleeping
    // added up, it would be 50 * 23 = 1150.
    for (int frame = 0; frame < 50; ++frame) now = pacer.NextFrame(now, 50) + 3ms;
    EXPECT_EQ(now - start, 1003ms);

    now += 2s;
    // After the stall the frame is due at once and the missed ones are dropped. The schedule
    // restarts here, so the next deadline at 25 frames a second is 40 ms on.
    EXPECT_EQ(pacer.NextFrame(now, 50), now);
    EXPECT_EQ(pacer.NextFrame(now, 25), now + 40ms);
}

/// The real window, on an X server of its own.
class RealWindow : public SceneTest {
protected:
    void SetUp() override {
        // Both variables must be set before the Desktop is created below, as the libraries read
        // them when they start.
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("ALSOFT_DRIVERS", "null", true);
        options.screenSize = {640, 360};
        OpenObjects(R"(
Look area: {active: false, MouseCapture: {}}
Screen:
  Canvas: {}
  children:
    Switch: {RectTransform: {anchor: TopRight}, Image: {}, Toggle: {isOn: false}}
)");
        desktop_.emplace(Game(), false);
        window_ = display_.Operate("search --sync --onlyvisible --name Quarry").value();
        // With the window at the screen's origin, the screen positions given to mousemove are also
        // window positions.
        Send("windowmove --sync {0} 0 0 windowfocus --sync {0}");
        ASSERT_TRUE(Arrives([] { return SDL_GetKeyboardFocus() != nullptr; }));
    }
    void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

    /// "{0}" stands for the window.
    void Send(std::string_view commands) {
        ASSERT_TRUE(display_.Operate(fmt::format(fmt::runtime(commands), window_))) << commands;
    }

    // Runs a whole desktop frame before each look at the condition, so state that lasts a single
    // frame, such as Pressed, is not missed.
    bool Arrives(FunctionRef<bool()> done) {
        return Eventually([&] {
            desktop_->Frame();
            return done();
        });
    }

    bool SwitchIsOn() { return Named<Toggle>("Switch").IsOn(); }

private:
    // Declared before the desktop so that it is destroyed after it: the window needs its X server
    // until it has closed.
    VirtualDisplay display_;
    std::optional<Desktop> desktop_;
    std::string window_;
};

TEST_F(RealWindow, KeysAndClicksArriveAlsoAfterAResize) {
    Send("keydown w");
    EXPECT_TRUE(Arrives([] { return Input::Held("Forward"); }));
    Send("keyup w key 3");
    // Both must hold in the same frame: the release of w was sent first, so it may not arrive
    // later than the 3.
    EXPECT_TRUE(Arrives([] { return Input::Pressed(Key::Digit3) && !Input::Held("Forward"); }));

    Send("mousemove 620 20 click 1");
    EXPECT_TRUE(Arrives([&] { return SwitchIsOn(); }));

    Send("windowsize --sync {0} 1000 500");
    EXPECT_TRUE(Arrives([] { return Application::ScreenSize() == Vec2(1000, 500); }));
    // The switch hangs on the top right corner, so 20 in from the new width of 1000 is 980. The
    // click turns it off again only if layout and pointer both follow the new size.
    Send("mousemove 980 20 click 1");
    EXPECT_TRUE(Arrives([&] { return !SwitchIsOn(); }));
}

TEST_F(RealWindow, AWindowStretchedPastTheLargestSizeStopsThere) {
    constexpr int kLargest = Window::kLargestSide;
    Send("windowsize {0} 32767 32767");
    EXPECT_TRUE(Arrives([] { return Application::ScreenSize().x > 640; }));
    int frames = 0;
    // The condition serves as a frame counter here, and its result isn't needed.
    Arrives([&] { return ++frames == 3; });  // each drawn at that size
    EXPECT_EQ(Application::ScreenSize(), Vec2(kLargest, kLargest));
}

TEST_F(RealWindow, TheMouseIsCapturedUntilTheFocusIsLost) {
    Send("mousemove 300 200");
    Named("Look area").SetActive(true);
    ASSERT_TRUE(Arrives([] { return SDL_GetRelativeMouseMode(); }));
    Send("keydown w");
    ASSERT_TRUE(Arrives([] { return Input::Held("Forward"); }));
    // The "--" keeps -10 from being read as an option. Y grows downwards on the screen, so -10 is
    // a move up and gives a positive "Mouse Y".
    Send("mousemove_relative -- 20 -10");
    EXPECT_TRUE(Arrives([] { return Input::RawAxis("Mouse X") > 0 && Input::RawAxis("Mouse Y") > 0; }));

    Send("windowunmap --sync {0}");
    EXPECT_TRUE(Arrives([&] { return !Game().HasFocus(); }));
    EXPECT_FALSE(SDL_GetRelativeMouseMode());
    // No keyup was sent for w, so the loss of focus alone has to let go of it.
    EXPECT_FALSE(Input::Held("Forward"));
}

TEST_F(RealWindow, AGamepadComesAndGoesDuringPlay) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    // Looked up afresh at each use. SDL finds a joystick by its instance only once it has been
    // opened, so a non-null result shows that the desktop has taken up the new pad.
    const auto pad = [&] { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); };
    ASSERT_TRUE(Arrives([&] { return pad() != nullptr; }));

    SDL_JoystickSetVirtualButton(pad(), SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's stick axes are negative towards the top, so the minimum is fully up and must read as
    // +1.
    SDL_JoystickSetVirtualAxis(pad(), SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_TRUE(Arrives([] { return Input::Held(Key::PadA) && Input::RawAxis("Vertical") == 1; }));

    SDL_JoystickDetachVirtual(index);
    EXPECT_TRUE(Arrives([] { return !Input::Held(Key::PadA) && Input::RawAxis("Vertical") == 0; }));
}

TEST_F(RealWindow, AFingerWorksAControl) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // Finger positions are fractions of the window: 0.97 * 640 is about 621 and 0.05 * 360 is
        // 18, which is on the switch. The id doesn't fit in 32 bits, so cutting it short would
        // lose its value.
        SDL_Event event{.tfinger = {.type = type, .fingerId = 1LL << 40, .x = 0.97f, .y = 0.05f}};
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(Arrives([&] { return SwitchIsOn(); }));
}

}  // namespace
}  // namespace quarry
