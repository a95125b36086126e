#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"
#include "playtest/Session.h"

namespace quarry::playtest {

/// What a VALUE of the language is now. Throws a `Failure` or a `ByNameError`.
Value ReadValue(const Session& session, std::string_view name);
void WriteValue(std::string_view name, std::span<const std::string> words);

/// A number, `true`, `false` or a text.
Value ParseLiteral(std::string_view word);

}  // namespace quarry::playtest
