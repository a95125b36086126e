#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

namespace quarry {
class Node;
}

namespace Kubrix {

using namespace quarry;

/// A position or a size in whole voxels, or in whole chunks. Axis 0 is x, 1 is y and 2 is z.
struct KubrixPoint {
    int X = 0, Y = 0, Z = 0;

    /// Towards zero, so that -0.7 becomes 0.
    static KubrixPoint Truncate(Vec3 v) { return {TruncateToInt(v.x), TruncateToInt(v.y), TruncateToInt(v.z)}; }
    static KubrixPoint FromNode(const Node& node);
    static constexpr KubrixPoint Along(int axis, int length = 1) {
        return {axis == 0 ? length : 0, axis == 1 ? length : 0, axis == 2 ? length : 0};
    }

    Vec3 ToVector3() const { return {X, Y, Z}; }

    constexpr int& operator[](int axis) { return axis == 0 ? X : axis == 1 ? Y : Z; }
    constexpr int operator[](int axis) const { return axis == 0 ? X : axis == 1 ? Y : Z; }
    constexpr KubrixPoint operator+(KubrixPoint p) const { return {X + p.X, Y + p.Y, Z + p.Z}; }
    constexpr KubrixPoint operator-(KubrixPoint p) const { return {X - p.X, Y - p.Y, Z - p.Z}; }
    constexpr KubrixPoint operator*(KubrixPoint p) const { return {X * p.X, Y * p.Y, Z * p.Z}; }
    constexpr KubrixPoint operator/(KubrixPoint p) const { return {X / p.X, Y / p.Y, Z / p.Z}; }
    bool operator==(const KubrixPoint&) const = default;
};

inline constexpr KubrixPoint kOneVoxel{1, 1, 1};

constexpr KubrixPoint Min(KubrixPoint a, KubrixPoint b) {
    return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::min(a.Z, b.Z)};
}

constexpr KubrixPoint Max(KubrixPoint a, KubrixPoint b) {
    return {std::max(a.X, b.X), std::max(a.Y, b.Y), std::max(a.Z, b.Z)};
}

/// Visits the positions from `first` to `last`, both included, with x outermost and z innermost.
template <class Visit>
void ForEachPoint(KubrixPoint first, KubrixPoint last, Visit visit) {
    for (int x = first.X; x <= last.X; ++x) {
        for (int y = first.Y; y <= last.Y; ++y) {
            for (int z = first.Z; z <= last.Z; ++z) visit(KubrixPoint{x, y, z});
        }
    }
}

/// The same for all positions of a grid.
template <class Visit>
void ForEachPoint(KubrixPoint size, Visit visit) {
    ForEachPoint({}, size - kOneVoxel, visit);
}

/// The positions between two corners, both included. Content writes it as a list of the corners.
struct KubrixBox {
    KubrixPoint BottomLeftFront;
    KubrixPoint TopRightBack;

    KubrixBox() = default;
    KubrixBox(KubrixPoint a, KubrixPoint b) : BottomLeftFront(Min(a, b)), TopRightBack(Max(a, b)) {}
    KubrixBox(int x1, int y1, int z1, int x2, int y2, int z2) : KubrixBox({x1, y1, z1}, {x2, y2, z2}) {}
    static KubrixBox FromNode(const Node& node);
};

}  // namespace Kubrix
