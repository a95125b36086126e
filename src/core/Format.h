#pragma once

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

}  // namespace quarry::Format
