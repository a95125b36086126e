/*
 * Turns taps, clicks and drags into pointer events, playing frames in between so that the game
 * sees each stage. An object's name is first resolved to a point where it can be hit.
 */
#include "support/ScreenTest.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Inspect.h"

namespace quarry {

void ScreenTest::Click(std::string_view name) {
    InputFeed::MouseTo(PointOf(name));
    InputFeed::KeyDown(Key::Mouse1);
    Frames(1);
    InputFeed::KeyUp(Key::Mouse1);
    Frames(2);
}

void ScreenTest::TapAt(Vec2 point) {
    DragFrom(point, {0, 0}, 0);
}

// Steps are measured from the start: 40 pixels in 4 frames pass 10, 20, 30 and 40. With 0 frames
// the loop and its division are skipped, which makes a tap.
void ScreenTest::DragFrom(Vec2 point, Vec2 by, int frames) {
    InputFeed::FingerDown(0, point);
    Frames(1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerTo(0, point + by * (static_cast<float>(frame) / frames));
        Frames(1);
    }
    InputFeed::FingerUp(0);
    Frames(2);
}

bool ScreenTest::Shown(std::string_view text) {
    return std::ranges::any_of(Inspect::VisibleLabels(),
                               [&](const std::string& label) { return Contains(label, text); });
}

Vec2 ScreenTest::PointOf(std::string_view name) {
    const auto point = Inspect::TapPoint(Named(name));
    if (!point) throw std::runtime_error(std::string(name) + " is hidden or covered");
    return *point;
}

}  // namespace quarry
