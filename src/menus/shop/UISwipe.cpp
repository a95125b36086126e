/*
 * Turns a press and its release into one left or right event, by comparing the x of the two
 * positions.
 */
#include "menus/shop/UISwipe.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(SwipeDirection, None, Left, Right);
REFLECT(UISwipe, CONFIGURED(swipeResistanceX, onSwipeLeft, onSwipeRight), STATE(Direction),
        OPERATIONS(IsSwiping, HorizontalAction));

void UISwipe::OnPointerUp(const PointerEvent& event) {
    const float travel = event.position.x - startPosition_.x;
    // With the default of 50, a travel of exactly 50 is no swipe, and 51 is one to the right.
    if (std::abs(travel) <= swipeResistanceX) return;
    Direction = travel > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    HorizontalAction();
}

void UISwipe::HorizontalAction() {
    // `Direction` is cleared only after the events, so a listener can still ask `IsSwiping`.
    if (IsSwiping(SwipeDirection::Right)) onSwipeRight.Raise();
    if (IsSwiping(SwipeDirection::Left)) onSwipeLeft.Raise();
    Direction = SwipeDirection::None;
}

}  // namespace quarry
