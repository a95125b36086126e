#pragma once

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Inspect.h"
#include "gestures/Gestures.h"
#include "support/SceneTest.h"

namespace quarry {

/// A `SceneTest` with a player at the controls. `InputFeed` has the rest: fingers, the wheel and the gamepad.
class InputTest : public SceneTest {
protected:
    /// These two take effect in the next frame; all the others play the frames that they need.
    void Hold(Key key) { InputFeed::KeyDown(key); }
    void Release(Key key) { InputFeed::KeyUp(key); }

    void Press(Key key) { hands_.Press(key); }
    /// Pixels of mouse motion, right and up. It turns the view only while the mouse is captured.
    void Look(Vec2 motion) { hands_.Look(motion); }

    /// With the mouse when it is free to point, and otherwise a finger. Points are pixels from the bottom left.
    /// Those that take an object throw when it is hidden or covered.
    void Tap(Vec2 point) { hands_.Tap(point); }
    void Tap(const Object& target) { Tap(Gestures::PointOn(target)); }
    void Tap(std::string_view name) { Tap(Named(name)); }
    void Drag(Vec2 from, Vec2 offset) { hands_.Drag(from, offset); }
    void Drag(const Object& target, Vec2 offset) { Drag(Gestures::PointOn(target), offset); }

    /// Some visible label contains the text.
    static bool Shown(std::string_view text) { return Inspect::Shows(text); }

private:
    Gestures hands_{[this] { Frames(1); }};
};

}  // namespace quarry
