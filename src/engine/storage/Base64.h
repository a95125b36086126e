#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with "=", without line breaks.
namespace quarry::Base64 {

std::string Encode(std::string_view bytes);
/// Passes over white space; none for a text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace quarry::Base64
