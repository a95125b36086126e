/*
 * Describes a camera as four linear functions of a point, one for each clip coordinate. `Shader`
 * uploads them as its matrix, and `MaySee` tests boxes against the same rows.
 */
#include "engine/render/device/View.h"

#include <glm/common.hpp>
#include "engine/render/Camera.h"

namespace quarry {
namespace {

/// `scale` times the distance from the eye along `axis`, plus `shift`.
View::Row Along(const Affine& eye, Vec3 axis, float scale = 1, float shift = 0) {
    return {axis * scale, shift - Dot(axis, eye.origin) * scale};
}

}  // namespace

View View::Of(const Camera& camera) {
    return (camera.orthographic ? Orthographic : Perspective)(camera.Eye(), camera.HalfExtent(1), camera.nearClip,
                                                              camera.farClip);
}

View View::Perspective(const Affine& eye, Vec2 halfExtentAtOne, float nearClip, float farClip) {
    View view = Orthographic(eye, halfExtentAtOne, nearClip, farClip);
    const float range = farClip - nearClip;
    // Chosen so that dividing by the distance gives -1 at the near plane and 1 at the far one.
    // With planes at 1 and 3 the row is 2d - 3: -1 over 1, and 3 over 3.
    view.rows[2] = Along(eye, eye.z, (farClip + nearClip) / range, -2 * farClip * nearClip / range);
    view.rows[3] = view.ahead;
    return view;
}

View View::Orthographic(const Affine& eye, Vec2 halfExtent, float nearClip, float farClip) {
    const float range = farClip - nearClip;
    return {{Along(eye, eye.x, 1 / halfExtent.x), Along(eye, eye.y, 1 / halfExtent.y),
             Along(eye, eye.z, 2 / range, -(farClip + nearClip) / range), Row{kZero, 1}},
            Along(eye, eye.z)};
}

bool View::MaySee(const Bounds& bounds) const {
    const Vec3 center = bounds.Center(), half = bounds.Size() / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            // A point is inside when w plus or minus the coordinate is not negative. `reach` is
            // what the box's most inward corner adds to its centre, so a negative sum puts the
            // whole box outside that plane.
            const Vec3 inward = rows[3].gradient + side * rows[axis].gradient;
            const float reach = Dot(half, glm::abs(inward));
            if (Dot(inward, center) + reach + rows[3].offset + side * rows[axis].offset < 0) return false;
        }
    }
    return true;
}

}  // namespace quarry
