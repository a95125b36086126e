#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace quarry {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike `std::clamp`, defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero and above, otherwise -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);

/// A critically damped spring that reaches `target` in about `smoothTime`; `velocity` is its memory.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// `value` bounced between 0 and `length`.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180] degrees.
float DeltaAngle(float from, float to);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

bool Approximately(float a, float b);

/// Conversions that are defined for every real: NaN gives 0 and huge values saturate.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// Smooth gradient noise in about [0, 1], with features one unit apart.
float Noise(float x, float y);

}  // namespace quarry
