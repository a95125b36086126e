#pragma once

#include <span>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace quarry {

/// A finger, or the mouse. A press and its release never fall into one frame.
struct Pointer {
    enum class Phase {
        Hovering,  ///< the mouse with its button up
        Pressed,
        Held,
        Released,
        Cancelled,  ///< released by a loss of focus or the capture of the mouse: not a click
    };
    static constexpr int kMouse = -1;

    /// `kMouse`, or a number that stays with a finger until it is lifted.
    int id = kMouse;
    Phase phase = Phase::Hovering;
    /// Pixels from the bottom left.
    Vec2 position;
    /// Since the frame before.
    Vec2 delta;

    bool IsDown() const { return phase == Phase::Pressed || phase == Phase::Held; }
};

/// What the player is doing in this frame. Inside a physics step, "pressed" and "released" mean since the step
/// before, so that no press is lost between steps or seen by two of them.
namespace Input {

/// Named buttons and axes come from input.yaml; reading any other name throws. Each name has one value, into which
/// keys, mouse, gamepad and on-screen controls are merged: read it once, and no input counts twice.
bool Held(std::string_view button);
bool Pressed(std::string_view button);
bool Released(std::string_view button);

/// -1 to 1. An axis that follows the mouse or its wheel gives this frame's motion instead, and has no bounds.
float RawAxis(std::string_view axis);
/// The same, except that keys ease in and out.
float Axis(std::string_view axis);

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);

/// The on-screen controls write these, with effect at once; a new name is registered by its first write. A value
/// stays until it is changed or the focus is lost, but on an axis that follows the mouse only for this frame.
void SetVirtualAxis(std::string_view axis, float value);
void SetVirtualButton(std::string_view button, bool held);

/// The fingers on the screen, oldest first, including those lifted in this frame. With touch controls the mouse is
/// one of them while its left button is down, and is nothing else.
std::span<const Pointer> Touches();
/// What can work the screen interface: the touches, then the mouse unless it is captured or is a finger.
std::span<const Pointer> Pointers();

/// Where the mouse last was while it was free, in pixels from the bottom left.
Vec2 MousePosition();
/// Notches that the wheel has turned in this frame; positive is away from the player.
float Wheel();

/// Whether the mouse turns the view instead of pointing: while a `MouseCapture` is running, time runs, the window
/// has the focus and the touch controls are off. Its motion reaches the named axes only then.
bool MouseCaptured();

}  // namespace Input

}  // namespace quarry
