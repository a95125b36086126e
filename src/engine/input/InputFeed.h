#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

/// The devices' side of the current run's input, for the window, scripts and tests. Events take effect in order when
/// the next frame begins; a second change to one key or pointer waits for the frame after it.
/// Positions and motion are in pixels, x to the right and y up.
namespace quarry::InputFeed {

/// `Key::Mouse1` also presses the mouse pointer.
void KeyDown(Key key);
void KeyUp(Key key);

/// Where the free mouse points.
void MouseTo(Vec2 position);
/// The motion of the captured mouse.
void MouseBy(Vec2 motion);
void Wheel(float notches);

/// `finger` is any number from 0 up that no other finger on the screen has.
void FingerDown(int finger, Vec2 position);
void FingerTo(int finger, Vec2 position);
void FingerUp(int finger);

void Pad(PadAxis axis, float value);

}  // namespace quarry::InputFeed
