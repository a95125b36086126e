/*
 * Reads ranges and groups of numbers from content and draws random values from them. The two range
 * types share one shape check and keep their bounds in the order written, while a group takes one
 * or more numbers.
 */
#include "core/Ranges.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/content/Node.h"
#include "engine/math/Random.h"

namespace quarry {
namespace {

// Both range readers index 0 and 1 of the result, so the length is checked here first.
const std::vector<Node>& TwoEnds(const Node& node) {
    if (!node.IsList() || node.Items().size() != 2) node.Fail("expected [min, max]");
    return node.Items();
}

}  // namespace

FloatRange FloatRange::FromNode(const Node& node) {
    const auto& bounds = TwoEnds(node);
    return {bounds[0].Real(), bounds[1].Real()};
}

float FloatRange::Get() const {
    return Random().Real(min, max);
}

std::string FloatRange::ToText() const {
    return fmt::format("[FloatRange: Min={}, Max={}]", RealText(min), RealText(max));
}

IntRange IntRange::FromNode(const Node& node) {
    const auto& bounds = TwoEnds(node);
    return {bounds[0].Int(), bounds[1].Int()};
}

int IntRange::Get() const {
    return Random().Int(min, max);
}

FloatGroupRange FloatGroupRange::FromNode(const Node& node) {
    // Drawing from an empty group would fail at every draw, far from the file that left it empty.
    if (node.Items().empty()) node.Fail("expected at least one number");
    FloatGroupRange group;
    for (const Node& item : node.Items()) group.value.push_back(item.Real());
    return group;
}

float FloatGroupRange::Get() const {
    return Random().Pick(value);
}

std::string FloatGroupRange::ToText() const {
    if (Empty()) return "FloatGroupRange with no values";

    std::string list;
    // `list` is empty only before the first element, so a separator goes between elements and
    // never leads or trails.
    for (float element : value) list += (list.empty() ? "" : ", ") + RealText(element);
    return "FloatGroupRange with values: " + list;
}

}  // namespace quarry
