/*
 * Reads the keys of a button and the devices of an axis from content nodes, and reports a bad
 * entry at the node that holds it.
 */
#include "engine/input/Bindings.h"

#include <fmt/format.h>

#include "engine/content/Node.h"
#include "engine/content/Optional.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(PadAxis, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger);
REFLECT_ENUM(MouseAxis, X, Y, Wheel);

std::vector<Key> ReadKeys(const Node& list) {
    std::vector<Key> keys;
    for (const Node& item : list.Items()) {
        const auto key = KeyNamed(item.Text());
        if (!key) item.Fail(fmt::format("unknown key '{}'", item.Text()));
        // Devices turns each Escape event into one of those two before it sets a switch, so a
        // binding to Escape itself would never fire.
        if (key == Key::Escape) item.Fail("Escape arrives as Pause or Back: bind one of those");
        keys.push_back(*key);
    }
    return keys;
}

AxisBinding ReadAxisBinding(const Node& node) {
    node.AllowOnly({"negative", "positive", "easing", "pad", "deadZone", "mouse", "scale"});
    // Numbers left out mean no easing, no dead zone and a scale of 1.
    return {
        .negative = ReadKeys(node["negative"]),
        .positive = ReadKeys(node["positive"]),
        .easing = RealOr(node["easing"], 0),
        .pad = OptionalEnum<PadAxis>(node["pad"]),
        .deadZone = RealOr(node["deadZone"], 0),
        .mouse = OptionalEnum<MouseAxis>(node["mouse"]),
        .scale = RealOr(node["scale"], 1),
    };
}

}  // namespace quarry
