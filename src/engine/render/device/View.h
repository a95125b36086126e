#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace quarry {

class Camera;

/// A map from the world, or from the screen, to OpenGL's clip space.
class View {
public:
    /// One coordinate of clip space, as a function of a point.
    struct Row {
        Vec3 gradient;
        float offset = 0;
    };

    static View Of(const Camera& camera);
    static View Perspective(const Affine& eye, Vec2 halfExtentAtOne, float nearClip, float farClip);
    static View Orthographic(const Affine& eye, Vec2 halfExtent, float nearClip, float farClip);

    /// False only for a box that lies wholly outside.
    bool MaySee(const Bounds& bounds) const;

    /// x, y, z and w.
    std::array<Row, 4> rows;
    /// The distance ahead of the eye.
    Row ahead;
};

}  // namespace quarry
