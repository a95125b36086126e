#pragma once

#include "engine/content/Node.h"
#include "engine/reflect/Enum.h"

// For assets that read their own format: the value of a key that may be left out.

namespace quarry {

inline float RealOr(const Node& node, float ifAbsent) {
    return node ? node.Real() : ifAbsent;
}

/// Refuses a value outside `low` to `high`.
float RealOr(const Node& node, float ifAbsent, float low, float high);

/// By the member's name in its `REFLECT_ENUM`.
int EnumValue(const Node& node, const EnumInfo& type);

template <class E>
E EnumOr(const Node& node, E ifAbsent) {
    return node ? static_cast<E>(EnumValue(node, EnumOf(typeid(E)))) : ifAbsent;
}

/// The items of a list, or else the node itself as the only one; an absent node gives none.
std::vector<Node> OneOrMany(const Node& node);

}  // namespace quarry
