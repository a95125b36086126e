/*
 * Remembers the finger that pressed the area, looks it up among the current touches each frame,
 * and turns its motion into two virtual axes and a stored distance. Releasing or disabling forgets
 * the finger and zeroes the distance.
 */
#include "player/UIMovementTouch.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"

namespace quarry {

REFLECT(UIMovementTouch, CONFIGURED(lookScale), STATE(m_DistanceMoved, GetTouchIndex));

void UIMovementTouch::OnPointerDown(const PointerEvent& event) {
    finger_ = event.id;
}

void UIMovementTouch::OnPointerUp(const PointerEvent& event) {
    // Another finger's release must not end the drag.
    if (finger_ == event.id) Release();
}

void UIMovementTouch::Release() {
    finger_.reset();
    m_DistanceMoved = {0, 0};
}

void UIMovementTouch::OnFrame() {
    if (!finger_) return;
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, *finger_, &Pointer::id);
    if (touch == touches.end()) return;

    touchIndex_ = static_cast<int>(touch - touches.begin());
    const Vec2 motion = touch->phase == Pointer::Phase::Held ? touch->delta : Vec2(0);
    m_DistanceMoved = motion * Time::Delta();
    // With a look scale of 0.15 and a canvas scale of 2, ten pixels add 0.75.
    const Vec2 look = motion * (lookScale / Canvas::Scale());
    Input::SetVirtualAxis("Mouse X", look.x);
    Input::SetVirtualAxis("Mouse Y", look.y);
}

}  // namespace quarry
