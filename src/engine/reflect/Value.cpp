/*
 * Turns a value into text by switching on its kind; a case that finds nothing to print breaks out
 * to the shared "none" at the end.
 */
#include "engine/reflect/Value.h"

#include <fmt/core.h>

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

namespace quarry {

std::string Value::ToText() const {
    switch (kind_) {
        case Kind::None: break;
        case Kind::Flag: return Flag() ? "true" : "false";
        case Kind::Number:
            // Whole numbers keep all their digits.
            return number_ == TruncateToInt(number_) ? std::to_string(TruncateToInt(number_)) : RealText(number_);
        case Kind::Text: return text_;
        case Kind::Vector:
            return fmt::format("({}, {}, {})", RealText(channels_.r), RealText(channels_.g), RealText(channels_.b));
        case Kind::Color: {
            const Color32 color = ToColor32(channels_);
            // Red, green, blue, then alpha, each padded to two lowercase hex digits: 255, 0, 10,
            // 255 becomes #ff000aff.
            return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
        }
        case Kind::Reference:
            // A component prints the name of the object it belongs to.
            if (const auto component = target_.As<Component>()) return component->object().Name();
            if (const auto object = target_.As<Object>()) return object->Name();
            break;
    }
    return "none";
}

}  // namespace quarry
