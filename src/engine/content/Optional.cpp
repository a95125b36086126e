/*
 * Helpers for values that may be left out, limited, named by an enum or given singly; misfits are
 * reported at the node itself.
 */
#include "engine/content/Optional.h"

#include <fmt/format.h>

namespace quarry {

float RealOr(const Node& node, float ifAbsent, float low, float high) {
    if (!node) return ifAbsent;
    if (node.Real() < low || node.Real() > high) node.Fail(fmt::format("expected a number from {} to {}", low, high));
    return node.Real();
}

int EnumValue(const Node& node, const EnumInfo& type) {
    if (const std::optional<int> value = type.ValueOf(node.Text())) return *value;

    std::vector<std::string_view> names;
    for (const EnumInfo::Member& member : type.members) names.push_back(member.name);
    node.Fail(fmt::format("'{}' is none of {}", node.Text(), fmt::join(names, ", ")));
}

std::vector<Node> OneOrMany(const Node& node) {
    // An absent node goes through `Items` for its empty list, while a map counts as one item.
    return !node || node.IsList() ? node.Items() : std::vector{node};
}

}  // namespace quarry
