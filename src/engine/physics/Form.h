#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/math/Rotation.h"

namespace quarry {

/// A collider's geometry in world units, along its object's axes and around `center`.
struct Form {
    enum class Kind { Box, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vec3 center;
    /// Of a box, or of the box around a capsule: its two smaller measures are the radius, and a sphere has three.
    Vec3 halfSize;
    /// Of a hull or of triangles.
    std::vector<Vec3> vertices;
    std::vector<int> indices;

    bool IsMesh() const { return kind == Kind::Hull || kind == Kind::Triangles; }
    bool IsEmpty() const { return IsMesh() && indices.empty(); }
    bool IsFinite() const;
    /// Around the origin, before `center` is added.
    Bounds LocalBounds() const;
    /// From that space to the world, for an object with this pose.
    Affine ToWorld(Vec3 position, Quat rotation) const {
        return {rotation * kRight, rotation * kUp, rotation * kForward, position + rotation * center};
    }
};

}  // namespace quarry
