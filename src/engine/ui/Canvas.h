#pragma once

#include "engine/scene/Component.h"

namespace quarry {

/// The root of a tree of interface elements, which are drawn parents first and siblings in order. It always covers
/// the whole screen, even below another canvas, and is at least `kReferenceSize` units large.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Higher ones are drawn on top; among equals, the newest.
    int sortOrder = 0;

    /// Pixels to one unit.
    static float Scale();

private:
    void OnEnable() override;
};

/// Fades an element with all below it, or lets the pointer through them.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;
};

/// Hides whatever of an element's children lies outside it.
class Clip : public Component {};

/// Lines up the active children of an element, left to right or top to bottom. Across that line each child follows
/// its own anchor; along it, its margins keep its neighbours away.
class Stack : public Component {
public:
    enum class Direction { Row, Column };
    enum class Align { Start, Center, End };

    Direction direction = Direction::Column;
    float spacing = 0;
    Align align = Align::Center;
    /// The element is as long as its children together, as the content of a `ScrollList` must be.
    bool fitChildren = false;
};

}  // namespace quarry
