/*
 * Keeps colours as floats for arithmetic and as bytes for compact form, and converts between the
 * two. The products do not limit their results, so channels may leave the range until `ToColor32`
 * clamps them.
 */
#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace quarry {

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Alpha is scaled too; follow with `WithAlpha` to dim a colour and keep its opacity.
constexpr Color operator*(Color x, float factor) {
    return {x.r * factor, x.g * factor, x.b * factor, x.a * factor};
}
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour in four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

constexpr Color ToColor(Color32 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}
constexpr Color32 ToColor32(Color c) {
    // The test for `v > 0` also sends NaN to 0, which `Clamp01` would let through to an undefined
    // cast. Adding a half rounds to nearest: 0.5 becomes 128.
    constexpr auto byte = [](float v) { return static_cast<std::uint8_t>(v > 0 ? Clamp01(v) * 255 + 0.5f : 0); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace quarry
