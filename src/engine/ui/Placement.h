#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace quarry {

/// A map of the plane: the images of the two axes and of the origin.
struct Affine2 {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// None for a map that flattens the plane.
    std::optional<Affine2> Inverse() const;
    /// The upright rectangle around the image of `rect`.
    Rect Around(const Rect& rect) const;
    /// Neither turned nor sheared, so that edges can lie on whole pixels.
    bool Upright() const { return std::abs(x.y) + std::abs(y.x) < 1e-4f; }
};

inline Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
}

/// The part that two rectangles share; without area when there is none.
Rect Overlap(const Rect& a, const Rect& b);

/// Where an element of the interface has ended up, and what it inherits from those above it.
struct Placement {
    /// In the element's own units, which count from its bottom left corner.
    Vec2 size{0, 0};
    /// From those units to pixels from the bottom left of the screen.
    Affine2 toScreen;
    /// The pixels that it may cover.
    Rect clip;
    Color tint = kWhite;
    bool takesPointer = true;

    Rect Area() const { return {0, 0, size.x, size.y}; }
    Rect OnScreen() const { return toScreen.Around(Area()); }
    Vec2 ToLocal(Vec2 pixel) const;
    bool Covers(Vec2 pixel) const;
    /// Some of it would show.
    bool Visible() const;
};

}  // namespace quarry
