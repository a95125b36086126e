#pragma once

#include "engine/content/Node.h"
#include "engine/reflect/Enum.h"

// For assets that read their own format: the value of a key that may be left out.

namespace quarry {

inline float RealOr(const Node& node, float ifAbsent) {
    return node ? node.Real() : ifAbsent;
}

inline bool FlagOr(const Node& node, bool ifAbsent) {
    return node ? node.Flag() : ifAbsent;
}

/// Refuses a value outside `low` to `high`.
float RealOr(const Node& node, float ifAbsent, float low, float high);

/// By the member's name in its `REFLECT_ENUM`.
int EnumValue(const Node& node, const EnumInfo& type);

template <class E>
std::optional<E> OptionalEnum(const Node& node) {
    return node ? std::optional(static_cast<E>(EnumValue(node, EnumOf(typeid(E))))) : std::nullopt;
}

template <class E>
E EnumOr(const Node& node, E ifAbsent) {
    return OptionalEnum<E>(node).value_or(ifAbsent);
}

/// The items of a list, or else the node itself as the only one; an absent node gives none.
std::vector<Node> OneOrMany(const Node& node);

}  // namespace quarry
