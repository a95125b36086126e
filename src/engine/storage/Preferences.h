#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

/// Integers, reals and texts that last between runs. A read sees a write at once; all that one frame changed reaches
/// the disk together at its end, so nothing needs to be saved by hand. A key holds one value, and reading it as
/// another type gives the fallback. Main thread only.
namespace quarry::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetReal(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});
/// Whatever the key holds, for tools; nothing when it is missing.
Value Get(std::string_view key);

void SetInt(std::string_view key, int value);
void SetReal(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace quarry::Preferences
