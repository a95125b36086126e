/*
 * Implements the vector operations that need more than a line or two of arithmetic. The angles
 * come from cross and dot products, so the inputs need not be unit vectors.
 */
#include "engine/math/Vector.h"

namespace quarry {

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Approximately(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < 1e-5f * 1e-5f;
}

float Angle(Vec3 a, Vec3 b) {
    // Adding zero turns a negative zero, for which the arctangent would say 180, into a positive one.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Parallel and opposite vectors have no cross product and count as positive, so a half turn
    // gives 180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
    // A zero `onto` projects to zero, so `ProjectOnPlane` with a zero normal returns `v`
    // unchanged.
    const Vec3 unit = Normalize(onto);
    return unit * Dot(v, unit);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 Reflect(Vec3 direction, Vec3 normal) {
    // `normal` must have unit length, as it enters twice.
    return direction - 2 * Dot(direction, normal) * normal;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

}  // namespace quarry
