#pragma once

#include "engine/math/Vector.h"

namespace quarry {

/// A rotation as a unit quaternion. It starts as no rotation; `a * b` turns by `b` first.
/// (Our own rather than GLM's, whose header would cost every component half a second to compile.)
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    bool operator==(const Quat&) const = default;
};

inline Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 twice = 2.f * Cross(axis, v);
    return v + q.w * twice + Cross(axis, twice);
}

inline Quat Inverse(Quat q) {
    return {-q.x, -q.y, -q.z, q.w};
}
inline float Dot(Quat a, Quat b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
/// A zero quaternion gives no rotation.
Quat Normalize(Quat q);
bool IsFinite(Quat q);

/// Degrees, applied about z, then x, then y. Positive pitch looks down; positive yaw turns right.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(Vec3 angles);
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat q);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z onto `forward`, with y as near to `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Degrees in [0, 180].
float Angle(Quat a, Quat b);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Turns one vector towards another; `Slerp` blends the lengths, `RotateTowards` keeps the first.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees);

}  // namespace quarry
