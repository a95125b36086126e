#pragma once

#include <optional>
#include <string_view>

#include "weapons/WeaponID.h"

namespace quarry {

/// For setting content up by the names of its objects. Both ignore case, and choose the last weapon that fits.
std::optional<WeaponID> WeaponNamedIn(std::string_view text);
std::optional<WeaponID> WeaponWhoseNameHas(std::string_view text);

}  // namespace quarry
