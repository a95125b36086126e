#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace quarry {

enum class SwipeDirection { None, Left, Right };

/// Reports sideways swipes over its element. Only where the press began and where it ended count.
class UISwipe : public Behaviour, public PointerHandler {
public:
    /// Pixels that a swipe must exceed.
    float swipeResistanceX = 50;
    Event<> onSwipeLeft;
    Event<> onSwipeRight;

    /// What is being reported; `None` between swipes.
    SwipeDirection Direction = SwipeDirection::None;

    bool IsSwiping(SwipeDirection dir) const { return dir == SwipeDirection::None || dir == Direction; }
    /// Reports `Direction`, and clears it.
    void HorizontalAction();

    void OnPointerDown(const PointerEvent& event) override { startPosition_ = event.position; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    Vec2 startPosition_{0, 0};
};

}  // namespace quarry
