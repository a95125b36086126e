#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/math/Color.h"

/// Rich text for the log:
///
///     Log::Info("{}", Format::Log("Reloading", true, kBlue));
namespace quarry::Format {

/// "#RRGGBB".
std::string ColorToHex(Color color);

std::string Log(std::string_view message, bool bold);
std::string Log(std::string_view message, Color color);
std::string Log(std::string_view message, bool bold, Color color);

/// The same for a message with places for `args`.
std::string Log(std::string_view message, bool bold, const auto&... args) {
    return fmt::format(fmt::runtime(Log(message, bold)), args...);
}
std::string Log(std::string_view message, Color color, const auto&... args) {
    return fmt::format(fmt::runtime(Log(message, color)), args...);
}
std::string Log(std::string_view message, bool bold, Color color, const auto&... args) {
    return Log(Log(message, bold), color, args...);
}

}  // namespace quarry::Format
