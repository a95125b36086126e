#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace quarry {

class Node;

/// The point or the stretch of its parent that an element holds on to, as fractions from the bottom left.
/// Content writes a name such as `TopLeft`, `Fill` or `TopEdge`, a point `[x, y]`, or `[x0, y0, x1, y1]`.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    static Anchor FromNode(const Node& node);
};

/// Content writes one number, `[sideways, upright]` or `[left, top, right, bottom]`.
struct Margin {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Margin FromNode(const Node& node);
};

/// The rectangle of an interface element within its parent's; an element without one fills its parent.
///
/// The object's own local position, rotation and scale apply on top of it, which is what clips animate. Its world
/// position is therefore no screen point: use `ScreenPosition` for that.
class RectTransform : public Component {
public:
    /// The element lines up inside its anchor: `TopLeft` puts its top left corner into the parent's.
    Anchor anchor;
    /// Taken off the parent's rectangle first.
    Margin margin;
    /// Then it moves this far, right and up.
    Vec2 at{0, 0};
    /// Ignored along an axis on which the anchor stretches.
    Vec2 size{100, 100};
    /// What it turns and scales about, as fractions of its size.
    Vec2 pivot{0.5f, 0.5f};

    /// Where it is now, whether active or not.
    Placement Place() const;

    /// The pivot, in pixels from the bottom left of the screen. Setting it changes the object's local position.
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 pixel);
};

}  // namespace quarry
