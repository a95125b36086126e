#include "engine/input/Bindings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Node.h"

namespace quarry {
namespace {

/// `names` lists the members of `Enum` in order.
template <class Enum>
std::optional<Enum> ReadChoice(const Node& node, std::initializer_list<std::string_view> names) {
    if (!node) return std::nullopt;
    const auto found = std::ranges::find(names, node.Text());
    if (found == names.end()) node.Fail(fmt::format("'{}' is none of {}", node.Text(), fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::vector<Key> ReadKeys(const Node& list) {
    std::vector<Key> keys;
    for (const Node& item : list.Items()) {
        const auto key = KeyNamed(item.Text());
        if (!key) item.Fail(fmt::format("unknown key '{}'", item.Text()));
        if (key == Key::Escape) item.Fail("Escape arrives as Pause or Back: bind one of those");
        keys.push_back(*key);
    }
    return keys;
}

AxisBinding ReadAxisBinding(const Node& node) {
    node.AllowOnly({"negative", "positive", "easing", "pad", "deadZone", "mouse", "scale"});
    AxisBinding binding{
        .negative = ReadKeys(node["negative"]),
        .positive = ReadKeys(node["positive"]),
        .pad = ReadChoice<PadAxis>(node["pad"], {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"}),
        .mouse = ReadChoice<MouseAxis>(node["mouse"], {"X", "Y", "Wheel"}),
    };
    if (const Node& easing = node["easing"]) binding.easing = easing.Real();
    if (const Node& deadZone = node["deadZone"]) binding.deadZone = deadZone.Real();
    if (const Node& scale = node["scale"]) binding.scale = scale.Real();
    return binding;
}

}  // namespace quarry
