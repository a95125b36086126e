#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <optional>

#include "engine/math/Rotation.h"
#include "engine/physics/Form.h"

class btTriangleIndexVertexArray;

namespace quarry {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 ToEngine(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat ToEngine(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}
inline btTransform Shifted(const btTransform& pose, const btVector3& offset) {
    return btTransform(pose.getBasis(), pose.getOrigin() + offset);
}

/// A form as Bullet collides it.
class Shape {
public:
    explicit Shape(Form form);
    ~Shape();

    const Form& Source() const { return form_; }
    const btCollisionShape& Bullet() const { return *bullet_; }
    bool IsRound() const { return form_.kind == Form::Kind::Capsule; }

    /// Of the box around it, in its own space.
    const btVector3& Middle() const { return middle_; }
    const btVector3& HalfSize() const { return halfSize_; }
    /// Half its thickness where it is thinnest.
    double InnerRadius() const { return halfSize_[halfSize_.minAxis()]; }

private:
    std::unique_ptr<btCollisionShape> MakeTriangles();

    Form form_;
    btVector3 middle_, halfSize_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
    std::unique_ptr<btCollisionShape> bullet_;
};

/// A shape at a place in the world.
struct Placed {
    const btCollisionShape& shape;
    btTransform pose;
};

/// How one shape stands to an obstacle.
struct Approach {
    /// The gap, negative when they overlap; for a sweep, the way travelled.
    double distance;
    /// On the obstacle, and out of it.
    btVector3 point, normal;
};

/// A straight movement of a convex shape. A sphere of radius 0 makes it a ray.
struct Sweep {
    Placed mover;
    /// Of length 1.
    btVector3 direction;
    double range;
    /// It stops this far from an obstacle; when negative, this deep inside.
    double clearance = 0;
    /// Whether an obstacle that it starts inside keeps it from going deeper, or is passed over.
    bool blockedFromStart = false;
};

/// The stretch of a line that lies in a box. It is empty when `enter` exceeds `leave`.
struct Crossing {
    double enter, leave;
    int enterAxis;
};
Crossing CrossBox(const btVector3& origin, const btVector3& direction, const btVector3& min, const btVector3& max);

/// The deepest overlap of two shapes, if they overlap.
std::optional<Approach> Overlap(const Placed& shape, const Placed& obstacle);
std::optional<Approach> FirstTouch(const Sweep& sweep, const Placed& obstacle);

}  // namespace quarry
