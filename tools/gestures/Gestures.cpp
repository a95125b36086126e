#include "gestures/Gestures.h"

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/Application.h"
#include "engine/ui/Inspect.h"

namespace quarry {
namespace {

/// As brief as a real press, and so long enough to span a physics step.
constexpr int kPressFrames = 3;
constexpr int kDragFrames = 12;

/// The mouse or a finger, for the length of one stroke.
class Hand {
public:
    void Down(Vec2 point) const {
        if (finger_) return InputFeed::FingerDown(kFinger, point);
        InputFeed::MouseTo(point);
        InputFeed::KeyDown(Key::Mouse1);
    }
    void MoveTo(Vec2 point) const { finger_ ? InputFeed::FingerTo(kFinger, point) : InputFeed::MouseTo(point); }
    void Up() const { finger_ ? InputFeed::FingerUp(kFinger) : InputFeed::KeyUp(Key::Mouse1); }

private:
    /// Clear of the low numbers, with which a test may be holding other fingers down.
    static constexpr int kFinger = 100;

    bool finger_ = Application::TouchControls() || Input::MouseCaptured();
};

}  // namespace

Vec2 Gestures::PointOn(const Object& target) {
    if (const auto point = Inspect::TapPoint(target)) return *point;

    const auto middle = Inspect::ScreenPoint(target);
    const Handle<Object> cover = middle ? Inspect::HitAt(*middle) : nullptr;
    const std::string reason = !middle ? "is hidden"
                               : cover ? "is covered by \"" + cover->Name() + '"'
                                       : "takes no presses";
    throw std::runtime_error('"' + target.Name() + "\" " + reason);
}

void Gestures::Press(Key key) const {
    InputFeed::KeyDown(key);
    Frames(kPressFrames);
    InputFeed::KeyUp(key);
    Frames(1);
}

void Gestures::Look(Vec2 motion) const {
    InputFeed::MouseBy(motion);
    Frames(1);
}

void Gestures::Tap(Vec2 point) const {
    Stroke(point, {}, 0);
}

void Gestures::Drag(Vec2 from, Vec2 offset) const {
    Stroke(from, offset, kDragFrames);
}

void Gestures::Stroke(Vec2 from, Vec2 offset, int moves) const {
    const Hand hand;
    hand.Down(from);
    Frames(kPressFrames);
    for (int move = 1; move <= moves; ++move) {
        hand.MoveTo(from + offset * (static_cast<float>(move) / static_cast<float>(moves)));
        Frames(1);
    }
    hand.Up();
    Frames(1);
}

void Gestures::Frames(int count) const {
    for (int frame = 0; frame < count; ++frame) playFrame_();
}

}  // namespace quarry
