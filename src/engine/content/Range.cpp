/*
 * Checks content's numbers against a range and words the error.
 */
#include "engine/content/Range.h"

#include <fmt/core.h>

#include "engine/content/Node.h"

namespace quarry {

std::string Range::Describe() const {
    if (most == HUGE_VAL) return fmt::format("a number of {} or more", least);
    if (least == -HUGE_VAL) return fmt::format("a number of {} or less", most);
    return fmt::format("a number from {} to {}", least, most);
}

void Range::Check(const Node& node) const {
    // Without limits nothing is read, so even text passes.
    if (!Limits()) return;
    for (const Node& number : node.IsList() ? node.Items() : std::vector{node}) {
        if (!Holds(number.Real())) number.Fail(fmt::format("expected {}, not \"{}\"", Describe(), number.Text()));
    }
}

int Range::ReadInt(const Node& node) const {
    // The check reads real numbers, so 2.5 can pass it and is then refused by `Int`.
    Check(node);
    return node.Int();
}

}  // namespace quarry
