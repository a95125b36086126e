#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Scalar.h"

namespace quarry {

/// Vectors start at zero. Space is left-handed: x right, y up, z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <int N>
float SqrLength(glm::vec<N, float> v) {
    return Dot(v, v);
}
template <int N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(Dot(v, v));
}
template <int N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return Length(a - b);
}

/// A vector too short to have a direction gives zero.
template <int N>
glm::vec<N, float> Normalize(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}
template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}
template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * Clamp01(t);
}
template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> current, glm::vec<N, float> target, float maxStep) {
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

/// The part of `v` that lies in the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

bool IsFinite(Vec3 v);
/// Less than 1e-5 apart.
bool Approximately(Vec3 a, Vec3 b);

/// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Degrees in [-180, 180], positive when `to` lies clockwise of `from` seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 Reflect(Vec3 direction, Vec3 normal);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace quarry
