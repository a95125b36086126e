/*
 * Acts only when the button changes: a press flips the switch, and a release may turn it off.
 */
#include "player/HoldOrToggle.h"

#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kLongestTap = 0.4f;

}  // namespace

REFLECT_ENUM(PressMode, hold, toggle, both);

void HoldOrToggle::Update(bool held, PressMode mode, bool& active) {
    if (held == held_) return;
    held_ = held;
    if (held) {
        pressTime_ = Time::Now();
        active = !active;
        return;
    }
    // At a time scale of 0.5 the limit is 0.2.
    const bool longPress = Time::Now() - pressTime_ > kLongestTap * Time::Scale();
    if (mode == PressMode::hold || (mode == PressMode::both && longPress)) active = false;
}

}  // namespace quarry
