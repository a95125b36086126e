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

    void OnPointerDown(const PointerEvent& event) override { startPosition_ = event.position; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    void HorizontalAction();

    Vec2 startPosition_{0, 0};
};

}  // namespace quarry
