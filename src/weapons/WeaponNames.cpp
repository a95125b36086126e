/*
 * Finds a weapon by name, either inside a longer text or from a fragment, by running one search
 * over the enum with two opposite tests.
 */
#include "weapons/WeaponNames.h"

#include <algorithm>
#include <cctype>

#include "engine/base/FunctionRef.h"
#include "engine/reflect/Enum.h"

namespace quarry {
namespace {

// An empty part gives an empty match, so it counts as not contained.
bool ContainsInAnyCase(std::string_view text, std::string_view part) {
    const auto lowered = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(text, part, {}, lowered, lowered).empty();
}

// Goes from the highest value down, so in "IceBow" the later IceBow wins over Bow, which fits too.
std::optional<WeaponID> LastWeapon(FunctionRef<bool(std::string_view)> fits) {
    for (int value = kWeaponCount - 1; value >= 0; --value) {
        if (const auto id = static_cast<WeaponID>(value); fits(NameOf(id))) return id;
    }
    return std::nullopt;
}

}  // namespace

std::optional<WeaponID> WeaponNamedIn(std::string_view text) {
    return LastWeapon([&](std::string_view name) { return ContainsInAnyCase(text, name); });
}

std::optional<WeaponID> WeaponWhoseNameHas(std::string_view text) {
    return LastWeapon([&](std::string_view name) { return ContainsInAnyCase(name, text); });
}

}  // namespace quarry
