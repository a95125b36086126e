#pragma once

namespace quarry {

/// The members are bits.
enum class SwipeDirection { None = 0, Left = 1, Right = 2 };

/// Holds the direction of a swipe for the frame in which it was made.
struct Swipe {
    SwipeDirection Direction = SwipeDirection::None;

    bool IsSwiping(SwipeDirection direction) const {
        const int bits = static_cast<int>(direction);
        return (static_cast<int>(Direction) & bits) == bits;
    }
    void Update() { Direction = SwipeDirection::None; }
};

}  // namespace quarry
