/*
 * Decides whether a stored record fits a template and, if not, runs the one conversion listed for
 * that pair of kinds. Both sides are identified first, then kUpgrades is searched for the exact
 * pair. Conversions are not chained: a C10AmmoPickup does not reach a C20AmmoPickup by way of C17,
 * but ends in the final error.
 */
#include "records/Converter.h"

#include "engine/base/Log.h"
#include "engine/reflect/Enum.h"
#include "records/GameObjectIdentifier.h"

namespace quarry {
namespace {

// One directed step between two kinds; the way back would need an entry of its own.
struct Upgrade {
    RecognizedType from, to;
    Conversion* convert;
    /// What an error calls it.
    std::string_view title;
    // Logged before the conversion starts; nothing is logged when it is empty.
    std::string_view announcement{};
};

using enum RecognizedType;

// No pair of `from` and `to` occurs twice, so the order of entries does not matter. A new entry
// must keep to that, or the later one would run only after the earlier one failed.
constexpr Upgrade kUpgrades[] = {
    {C10Enemy, C16Enemy, C10toC16Enemy::ConvertC10ToC16Enemy, "C10 to C16 enemy"},
    {C16Enemy, C18Enemy, C18toC18_1Enemy::ConvertC18ToC18_1Enemy, "C18 to C18_1 enemy"},
    {C10AmmoPickup, C17AmmoPickup, C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup, "C10 to C17 ammoPickup"},
    {C10AmmoPickupStyle2, C17AmmoPickupStyle2, C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1,
     "C10 to C17 ammoPickup"},
    {C10WeaponPickup, C17WeaponPickup, C10toC17WeaponPickup::ConvertC10ToC17WeaponPickup, "C10 to C17 WeaponPickup"},
    {C17WeaponPickup, C18WeaponPickup, C17toC18WeaponPickup::ConvertC17ToC18WeaponPickup, "C17 to C18 WeaponPickup"},
    {C10SpiderBot, C16SpiderBot, C10toC16SpiderBot::ConvertC10toC16SpiderBot, "C10 to C16 SpiderBot"},
    {C18SpiderBot, C18_1SpiderBot, C18toC18_1SpiderBot::ConvertC18toC18_1SpiderBot, "C18 to C18_1 SpiderBot"},
    {C16SpiderBot, C18aSpiderBot, C16toC18aSpiderBot::ConvertC16toC18aSpiderBot, "C16 to C18a SpiderBot"},
    {C16_3SpiderBot, C16SpiderBot, C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot, "C16_3 to C16 SpiderBot"},
    {C10ExplosiveBarrel, C16ExplosiveBarrelType2, C10toC16Barrel::ConvertC10ToC16Barrel, "C10 to C16 Barrel",
     "Converting Barrels"},
    {C10HealthPickup, C20HealthPickup, C10toC20HealthPickup::ConvertC10Toc20HealthPickup, "C10 to C20 Health pickup",
     "Converting Health pickups"},
    {C17AmmoPickup, C20AmmoPickup, C17toC20AmmoPickup::ConvertC17ToC20AmmoPickup, "C17 to C20 Ammo Pickup",
     "Converting C17 to C20 Ammo pickups"},
};

}  // namespace

std::optional<GameObjectProxy> Converter::UpdateIfNeeded(const GameObjectProxy& proxy, const Object& prefab) {
    const RecognizedType from = GameObjectIdentifier::Identify(proxy);
    const RecognizedType to = GameObjectIdentifier::Identify(prefab);
    // Gives the same empty result as a failure, so a caller can tell the two apart only by the
    // log.
    if (from == to) return std::nullopt;

    for (const Upgrade& upgrade : kUpgrades) {
        if (upgrade.from != from || upgrade.to != to) continue;
        if (!upgrade.announcement.empty()) Log::Info("{}", upgrade.announcement);
        // The conversion gets a new record captured from the template and may change it freely.
        if (auto converted = upgrade.convert(proxy, GameObjectProxy(prefab))) return converted;
        // The loop goes on after a failure, finds no second match and reaches the general error
        // below as well.
        Log::Error("Unable to convert {}. CODE SHOULD NEVER GET HERE", upgrade.title);
    }
    Log::Error("Could not import object \"{}\" (type: {}) onto prefab type {}", proxy.name, NameOf(from), NameOf(to));
    return std::nullopt;
}

}  // namespace quarry
