/*
 * Implements box tests, box growth and the transforms of boxes and spaces. Points are handled as
 * boxes of no size, so a single set of comparisons decides what counts as inside.
 */
#include "engine/math/Geometry.h"

#include <glm/common.hpp>

namespace quarry {

Vec3 Bounds::ClosestPoint(Vec3 point) const {
    return glm::clamp(point, min, max);
}

bool Bounds::Contains(Vec3 point) const {
    return Intersects({point, point});
}

bool Bounds::Intersects(const Bounds& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        // One separating axis is enough. Touching faces still intersect, since the comparisons are
        // strict.
        if (min[axis] > other.max[axis] || other.min[axis] > max[axis]) return false;
    }
    return true;
}

void Bounds::Include(Vec3 point) {
    Include({point, point});
}

void Bounds::Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Affine::Around(const Bounds& local) const {
    // An empty box reports zero size and centre, so it would otherwise come out as a point at
    // `origin`.
    if (local.Empty()) return {};
    const Vec3 size = local.Size();
    return Bounds::Around(Point(local.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y + glm::abs(z) * size.z);
}

Affine Affine::Inverse() const {
    const float volume = Dot(x, Cross(y, z));
    if (std::abs(volume) < 1e-30f) return {kZero, kZero, kZero, kZero};

    const Vec3 a = Cross(y, z) / volume, b = Cross(z, x) / volume, c = Cross(x, y) / volume;
    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    // `Vector` ignores the origin, so the finished axes can be used to undo the move.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace quarry
