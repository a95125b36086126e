/*
 * Checks a form for numbers that are not finite, and bounds it by its vertices or, where it has
 * none, by `halfSize`.
 */
#include "engine/physics/Form.h"

namespace quarry {

bool Form::IsFinite() const {
    return quarry::IsFinite(center) && quarry::IsFinite(halfSize) &&
           std::ranges::all_of(vertices, [](Vec3 vertex) { return quarry::IsFinite(vertex); });
}

Bounds Form::LocalBounds() const {
    if (vertices.empty()) return {-halfSize, halfSize};
    Bounds bounds;
    for (Vec3 vertex : vertices) bounds.Include(vertex);
    return bounds;
}

}  // namespace quarry
