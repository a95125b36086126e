/*
 * Builds, blends and measures rotations. Angles are degrees at the interface and halved radians
 * inside, as quaternions need. The vector turns go through `Angle` and `TurningAxis`, the
 * quaternion blends through `Blend`, and degenerate input falls back to a usable rotation instead
 * of dividing by zero.
 */
#include "engine/math/Rotation.h"

namespace quarry {

namespace {

Quat Blend(Quat a, float weightA, Quat b, float weightB) {
    // A quaternion and its negative are the same rotation, so flipping one weight changes the path
    // but not the end.
    if (Dot(a, b) < 0) weightB = -weightB;  // the short way round
    return Normalize(Quat{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                          a.w * weightA + b.w * weightB});
}

/// The axis of the shortest turn between two directions; any that will do when they are in line.
Vec3 TurningAxis(Vec3 from, Vec3 to) {
    from = Normalize(from);
    // Opposite directions have no cross product, so the turn goes about the part of up that is
    // square to `from`. If `from` is itself vertical that vanishes too, and x serves.
    for (Vec3 axis : {Cross(from, Normalize(to)), ProjectOnPlane(kUp, from)}) {
        if (SqrLength(axis) > 1e-9f) return axis;
    }
    return kRight;
}

Quat FromAxes(Vec3 x, Vec3 y, Vec3 z) {
    // Each candidate is the quaternion times one of its own components; the largest is the most precise.
    const float trace = x.x + y.y + z.z;
    // For unit axes at right angles `1 + trace` is four times w squared. With no rotation the
    // trace is 3, giving (0, 0, 0, 4), which normalizes to w = 1.
    if (trace > 0) return Normalize(Quat{y.z - z.y, z.x - x.z, x.y - y.x, 1 + trace});
    if (x.x >= y.y && x.x >= z.z) return Normalize(Quat{1 + 2 * x.x - trace, x.y + y.x, z.x + x.z, y.z - z.y});
    if (y.y >= z.z) return Normalize(Quat{x.y + y.x, 1 + 2 * y.y - trace, y.z + z.y, z.x - x.z});
    return Normalize(Quat{z.x + x.z, y.z + z.y, 1 + 2 * z.z - trace, x.y - y.x});
}

/// Into [0, 360), without letting rounding noise turn a zero into 359.9999.
float Positive(float degrees) {
    return std::abs(degrees) < 5e-5f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Normalize(Quat q) {
    const float length = std::sqrt(Dot(q, q));
    return length < 1e-6f ? Quat() : Quat{q.x / length, q.y / length, q.z / length, q.w / length};
}

bool IsFinite(Quat q) {
    return std::isfinite(Dot(q, q));
}

Quat Euler(float pitch, float yaw, float roll) {
    const Vec3 half = Vec3(pitch, yaw, roll) * Radians(0.5f);
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return Quat{0, std::sin(half.y), 0, std::cos(half.y)} * Quat{std::sin(half.x), 0, 0, std::cos(half.x)} *
           Quat{0, 0, std::sin(half.z), std::cos(half.z)};
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat q) {
    const Vec3 right = q * kRight, up = q * kUp, forward = q * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon. `Euler(100, 0,
    // 0)` therefore reads back as about (80, 180, 180), which is the same rotation.
    const float pitch = std::atan2(-forward.y, level);

    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {Positive(Degrees(pitch)), Positive(Degrees(yaw)), Positive(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    if (axis == kZero) return {};
    const float half = Radians(degrees) / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (forward == kZero) return {};
    const Vec3 right = Normalize(Cross(up, forward));
    // `right` vanishes when `up` is zero or in line with `forward`; the shortest turn from z then
    // decides the roll.
    return right == kZero ? FromToRotation(kForward, forward) : FromAxes(right, Cross(forward, right), forward);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value of w picks the shorter turn, so `q` and its negative are 0 apart. The
    // arctangent stays accurate for tiny angles, where an arccosine would not.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return Blend(from, 1 - t, to, t);
}

Quat Slerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // `arc` is the angle between the two quaternions, half that of the rotation. It is at most a
    // quarter turn, so only tiny arcs bring the sine near zero, and those go to `Lerp`.
    const float arc = Radians(Angle(from, to)) / 2;
    if (arc < 1e-3f) return Lerp(from, to, t);
    return Blend(from, std::sin((1 - t) * arc) / std::sin(arc), to, std::sin(t * arc) / std::sin(arc));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and a limit of 30, this goes a third of the way. Equal rotations
    // return `target` before the division for any limit from zero up.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Normalize(from) == kZero || Normalize(to) == kZero) return Lerp(from, to, t);
    // Direction and length are handled apart: a unit vector is turned by the share `t` of the
    // angle, then given the blended length.
    return RotateTowards(Normalize(from), to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees) {
    return AngleAxis(std::min(maxDegrees, Angle(current, target)), TurningAxis(current, target)) * current;
}

}  // namespace quarry
