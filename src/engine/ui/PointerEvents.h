#pragma once

#include "engine/math/Vector.h"

namespace quarry {

/// One finger, or the mouse. Points are pixels from the bottom left of the screen.
struct PointerEvent {
    /// The same from a press to its release.
    int id = 0;
    Vec2 position{0, 0};
    /// Since the frame before.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
};

/// For components of interface elements. A pointer goes to the topmost graphic that blocks it, and from there up to
/// the nearest object with running handlers, all of which hear of it. Time scale 0 stops none of this.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// The pointer has moved off, a finger has lifted, or a drag further up has taken the press over.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to where the press began, wherever it ends, even when that element has been hidden since.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ended on the element where it began.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// Found in the same way but on its own, so a list can be dragged by the buttons in it. When the pressed object is
/// the dragged one, the drag begins with the first movement; otherwise after a few pixels.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In every frame in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel, positive away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

/// For components beside a collider: a press that no interface element took reaches the collider under it.
class ColliderPressHandler {
public:
    virtual void OnColliderPressed() = 0;

protected:
    ColliderPressHandler();
    ~ColliderPressHandler() = default;
};

}  // namespace quarry
