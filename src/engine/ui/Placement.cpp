/*
 * Holds the geometry that drawing and pointer tests share: inverting a transform, boxing a
 * transformed rectangle and overlapping two. Covers and ToLocal go from pixels back to an
 * element's units, while Visible works on screen rectangles.
 */
#include "engine/ui/Placement.h"

#include <glm/common.hpp>

namespace quarry {

std::optional<Affine2> Affine2::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // An element scaled to nothing has no inverse; Covers then answers false and ToLocal gives (0,
    // 0).
    if (std::abs(determinant) < 1e-12f) return std::nullopt;

    Affine2 inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine2::Around(const Rect& rect) const {
    // The upright box around the result: a square of 10 turned by 45 degrees needs about 14.1 each
    // way.
    const Vec2 size = glm::abs(x * rect.width) + glm::abs(y * rect.height);
    const Vec2 corner = Point(rect.Center()) - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 corner = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give a size of 0, never a negative one.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - corner, 0.f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 Placement::ToLocal(Vec2 pixel) const {
    const auto inverse = toScreen.Inverse();
    return inverse ? inverse->Point(pixel) : Vec2(0, 0);
}

bool Placement::Covers(Vec2 pixel) const {
    const auto inverse = toScreen.Inverse();
    // Testing in the element's own units keeps the answer exact for turned elements, whose box on
    // the screen is larger.
    return inverse && clip.Contains(pixel) && Area().Contains(inverse->Point(pixel));
}

bool Placement::Visible() const {
    const Rect shown = Overlap(OnScreen(), clip);
    return tint.a > 0 && shown.width > 0 && shown.height > 0;
}

}  // namespace quarry
