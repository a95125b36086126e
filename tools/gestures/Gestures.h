#pragma once

#include <functional>

#include "engine/input/Key.h"
#include "engine/math/Vector.h"

namespace quarry {

class Object;

/// What a player's hands do over a few frames, as real input to the current run. Distances are pixels, with y up.
class Gestures {
public:
    explicit Gestures(std::function<void()> playFrame) : playFrame_(std::move(playFrame)) {}

    /// Where a press reaches an object. Throws a `std::runtime_error` that says why when it is hidden or covered.
    static Vec2 PointOn(const Object& target);

    void Press(Key key) const;
    /// Moves the mouse, which turns the view only while it is captured.
    void Look(Vec2 motion) const;

    /// These use the mouse when it is free to point, and otherwise a finger.
    void Tap(Vec2 point) const;
    void Drag(Vec2 from, Vec2 offset) const;

private:
    void Frames(int count) const;
    void Stroke(Vec2 from, Vec2 offset, int moves) const;

    std::function<void()> playFrame_;
};

}  // namespace quarry
