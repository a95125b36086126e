#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Layers.h"

namespace quarry {

class Collider;
class Object;

/// A copy of the static geometry that a navigation mesh is baked from, which a worker thread can own.
struct Terrain {
    /// An upright box. Only surfaces are baked, so the ground inside a tall one has to be struck out.
    struct Block {
        std::array<Vec3, 4> base;
        float top;
    };

    /// Adds the static colliders on and below an object, which need not have been activated yet.
    void Gather(const Object& object, LayerMask layers);

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<Block> blocks;
    /// How far from the origin the farthest corner lies, and the name of the object whose collider it is, so that a
    /// bake that cannot reach so far can say which object to look at.
    float farthest = 0;
    std::string farthestObject;

private:
    void Add(const Collider& collider);
    void AddBox(const Affine& toWorld, Vec3 halfSize);
    void AddTriangles(const Affine& toWorld, const std::vector<Vec3>& corners, const std::vector<int>& triangles);
};

}  // namespace quarry
