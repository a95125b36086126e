#pragma once

#include <array>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/math/Color.h"

namespace quarry {

class Node;

/// How a curve gets from one key to the next.
enum class Ease {
    Linear,
    Smooth,  ///< rounds the corners, and never swings beyond a key
    Step,    ///< holds each key until the next
};

/// A value keyed over time, level before its first key and after its last. As a configured field it is written as
/// one value, as a list spread evenly from 0 to 1, or as `{time: value, ...}` with an optional `ease`.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    /// A constant.
    Curve(float value = 0) : Curve({{0, value}}, Ease::Linear) {}
    /// At least one key, in rising order of time.
    Curve(const std::vector<Key>& keys, Ease ease);

    static Curve FromNode(const Node& node);
    /// For keys that hold more than a number: `read` picks this curve's part of each. A list is spread over `span`.
    static Curve Parse(const Node& node, float span, Ease ease, FunctionRef<float(const Node&)> read);
    /// The value of a curve's first key as it is written, which tells what kind of values it holds.
    static const Node& FirstValue(const Node& node);

    float At(float time) const;

private:
    /// From `start` until the next piece, the value is a cubic in the time since `start`.
    struct Piece {
        float start;
        float constant, linear, square, cube;
    };

    std::vector<Piece> pieces_;
};

/// A colour keyed like a `Curve`.
class Gradient {
public:
    Gradient(Color color = kWhite) : channels_{color.r, color.g, color.b, color.a} {}

    static Gradient FromNode(const Node& node);

    Color At(float time) const {
        return {channels_[0].At(time), channels_[1].At(time), channels_[2].At(time), channels_[3].At(time)};
    }

private:
    std::array<Curve, 4> channels_;
};

}  // namespace quarry
