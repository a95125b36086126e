/*
 * Draws every random value from `Bits`, so each call that consumes bits shifts all later results
 * of that stream. The shapes are built on `Real`, and `Rotation` on `OnUnitSphere`.
 */
#include "engine/math/Random.h"

namespace quarry {

std::uint64_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

// Crossed bounds count downwards: `Int(5, 2)` gives 5, 4 or 3. Equal bounds return early, which
// avoids a remainder by zero and consumes no bits. The span is 64 bits wide because the difference
// of two ints can overflow an int.
int RandomStream::Int(int low, int high) {
    if (low == high) return low;
    const std::int64_t span = std::int64_t{high} - low;
    const auto steps = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float RandomStream::Real(float low, float high) {
    constexpr double kLargest = (1 << 24) - 1;
    // The top 24 bits divided by their largest value reach both 0 and 1 exactly.
    return static_cast<float>(low + (double{high} - low) * (static_cast<double>(Bits() >> 40) / kLargest));
}

Vec2 RandomStream::InsideUnitCircle() {
    for (;;) {
        // Points in the corners of the square are thrown away, so the number of draws varies.
        // Braces fix the order: x is drawn before y.
        const Vec2 point{Real(-1, 1), Real(-1, 1)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so a uniform height does not crowd the
    // poles.
    const float height = Real(-1, 1);
    const float angle = Real(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat RandomStream::Rotation() {
    const Quat facing = LookRotation(OnUnitSphere());
    return facing * AngleAxis(Real(0, 360), kForward);
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace quarry
