#pragma once

#include "engine/math/Vector.h"

namespace quarry {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return Empty() ? kZero : (min + max) / 2.f; }
    Vec3 Size() const { return Empty() ? kZero : max - min; }
    Vec3 ClosestPoint(Vec3 point) const;
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;

    void Include(Vec3 point);
    void Include(const Bounds& other);
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + Normalize(direction) * distance; }
};

/// Scales, turns and then moves: the images of the three axes and of the origin.
struct Affine {
    Vec3 x = kRight, y = kUp, z = kForward, origin;

    Vec3 Vector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    Bounds Around(const Bounds& local) const;
    /// A flattened space has no inverse; it gives the map onto the origin.
    Affine Inverse() const;
};

inline Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Vector(inner.z), outer.Point(inner.origin)};
}

}  // namespace quarry
