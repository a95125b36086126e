#pragma once

#include <string>
#include <vector>

namespace quarry {

class Node;

/// Content writes it as `[min, max]`.
struct FloatRange {
    float min = 0;
    float max = 0;

    static FloatRange FromNode(const Node& node);

    void Set(float newMin, float newMax) { *this = {newMin, newMax}; }
    /// A random real; both ends are possible.
    float Get() const;
    std::string ToText() const;
    bool operator==(const FloatRange&) const = default;
};

/// Content writes it as `[min, max]`.
struct IntRange {
    int min = 0;
    int max = 0;

    static IntRange FromNode(const Node& node);

    void Set(int newMin, int newMax) { *this = {newMin, newMax}; }
    /// A random integer below `max`; `min` when the two are equal.
    int Get() const;
    bool operator==(const IntRange&) const = default;
};

/// Values to pick from. Content writes it as a list.
struct FloatGroupRange {
    std::vector<float> value;

    static FloatGroupRange FromNode(const Node& node);

    bool Empty() const { return value.empty(); }
    /// A random one of a group that is not empty.
    float Get() const;
    std::string ToText() const;
    bool operator==(const FloatGroupRange&) const = default;
};

}  // namespace quarry
