/*
 * Provides scalar easing, wrapping, rounding and noise. `Repeat` underlies the angle functions and
 * keeps noise coordinates small, while the integer conversions all end in `TruncateToInt`.
 * `SmoothDamp` keeps no state of its own: the caller must hold one `velocity` per value and pass
 * it back on each call.
 */
#include "engine/math/Scalar.h"

#include <cstdint>

namespace quarry {

namespace {

/// The slope at a lattice point, applied to an offset from that point.
float Gradient(int cellX, int cellY, float dx, float dy) {
    // Unsigned arithmetic lets the products wrap without undefined behaviour. The top eight bits
    // of the hash then choose one of 256 directions.
    std::uint32_t hash = std::uint32_t(cellX) * 0x9e3779b1u ^ std::uint32_t(cellY) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    const float angle = float(hash >> 24) * (2 * kPi / 256);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: a quarter of the way in `t` gives about 0.156 of the change.
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;

    // Besides the division below, this protects the clamp, where an infinite `maxSpeed` times zero
    // would be NaN.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // A distant target is replaced by one at most `maxSpeed * smoothTime` away, which limits the
    // speed; `current - offset` is that nearer target.
    const float offset = Clamp(current - target, -maxSpeed * smoothTime, maxSpeed * smoothTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;

    const float next = current - offset + (offset + drift) * decay;
    // Landing beyond the real target ends the motion there, with the velocity cleared so that it
    // does not carry on next time.
    const bool overshot = (target > current) == (next > target);
    if (overshot) velocity = 0;
    return overshot ? target : next;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`, which becomes 0 here, as does
    // the NaN from an infinite value.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With a length of 3, 5 is 2 past the turning point and gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; the other way 340 becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved to the turn nearest `current`, so the result may leave [0, 360): from
    // 350 towards 10 it heads for 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

bool Approximately(float a, float b) {
    // The equality test covers zeros and equal infinities, which the relative tolerance cannot.
    return a == b || std::abs(a - b) < 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

float Noise(float x, float y) {
    constexpr float kPeriod = 4096;
    x = Repeat(x, kPeriod);
    y = Repeat(y, kPeriod);
    const int cellX = FloorToInt(x), cellY = FloorToInt(y);
    const float dx = x - float(cellX), dy = y - float(cellY);
    const auto row = [&](int up) {
        return SmoothStep(Gradient(cellX, cellY + up, dx, dy - float(up)),
                          Gradient(cellX + 1, cellY + up, dx - 1, dy - float(up)), dx);
    };
    // Each corner contributes nothing at its own lattice point, so whole coordinates give exactly
    // 0.5.
    return 0.5f + 0.7f * SmoothStep(row(0), row(1), dy);
}

}  // namespace quarry
