#pragma once

#include <optional>
#include <vector>

#include "engine/input/Key.h"

namespace quarry {

class Node;

enum class MouseAxis { X, Y, Wheel };

/// The devices behind one named axis.
struct AxisBinding {
    std::vector<Key> negative;
    std::vector<Key> positive;
    /// How much of its range the keys cover in a second when the axis is read smoothed; 0 is at once.
    float easing = 0;

    std::optional<PadAxis> pad;
    float deadZone = 0;

    std::optional<MouseAxis> mouse;
    /// Per pixel, or per notch of the wheel.
    float scale = 1;
};

/// Both throw a `ContentError`.
std::vector<Key> ReadKeys(const Node& list);
AxisBinding ReadAxisBinding(const Node& node);

}  // namespace quarry
