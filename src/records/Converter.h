#pragma once

#include <optional>

#include "records/GameObjectProxy.h"

namespace quarry {

/// Brings a stored record to the kind of the template that it is to be placed onto.
namespace Converter {

/// None when the two are of one kind already, and also, after an error, when it cannot convert between them.
std::optional<GameObjectProxy> UpdateIfNeeded(const GameObjectProxy& proxy, const Object& prefab);

}  // namespace Converter

/// Gives `fresh`, a record of the newer template, the stored record's name, template and pose and some of its values.
/// It logs an error and gives none when it needs a record that a slot does not hold.
using Conversion = std::optional<GameObjectProxy>(const GameObjectProxy& stored, GameObjectProxy fresh);

// clang-format off
struct C10toC16Enemy { static Conversion ConvertC10ToC16Enemy; };
struct C18toC18_1Enemy { static Conversion ConvertC18ToC18_1Enemy; };
struct C10toC17AmmoPickup { static Conversion ConvertC10ToC17AmmoPickup; };
struct C10toC17AmmoPickup1 { static Conversion ConvertC10ToC17AmmoPickup1; };
struct C17toC20AmmoPickup { static Conversion ConvertC17ToC20AmmoPickup; };
struct C10toC17WeaponPickup { static Conversion ConvertC10ToC17WeaponPickup; };
struct C17toC18WeaponPickup { static Conversion ConvertC17ToC18WeaponPickup; };
struct C10toC16SpiderBot { static Conversion ConvertC10toC16SpiderBot; };
struct C16_3toC16SpiderBot { static Conversion ConvertC16_3toC16SpiderBot; };
struct C16toC18aSpiderBot { static Conversion ConvertC16toC18aSpiderBot; };
struct C18toC18_1SpiderBot { static Conversion ConvertC18toC18_1SpiderBot; };
struct C10toC16Barrel { static Conversion ConvertC10ToC16Barrel; };
struct C10toC20HealthPickup { static Conversion ConvertC10Toc20HealthPickup; };
// clang-format on

}  // namespace quarry
