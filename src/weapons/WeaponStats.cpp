/*
 * Describes a weapon's shop entry to the reflection system and answers questions about it: its
 * template, one of its upgrade levels, and its values with the enabled parts added.
 */
#include "weapons/WeaponStats.h"

#include "engine/reflect/Reflect.h"
#include "weapons/PlayerWeaponSettings.h"
#include "weapons/WeaponAttachment.h"

namespace quarry {

REFLECT(WeaponValues, AMOUNTS(damage), CONFIGURED(fireRate, range, fov));
REFLECT(WeaponUpgrade, CONFIGURED(id), AMOUNTS(cost), CONFIGURED(values));
REFLECT(WeaponStats, CONFIGURED(_id), AMOUNTS(cost), CONFIGURED(upgrade));

Handle<Weapon> WeaponStats::weapon() const {
    // Looked up rather than configured: the template refers to this asset, and content may not form a circle.
    return (*PlayerWeaponSettings::Default())[_id];
}

// The pointer leads into the upgrade list, so it holds only as long as that list is unchanged.
const WeaponUpgrade* WeaponStats::GetUpgrade(WeaponUpgrade::ID id) const {
    const auto found = std::ranges::find(upgrade, id, &WeaponUpgrade::id);
    return found == upgrade.end() ? nullptr : &*found;
}

WeaponValues WeaponStats::GetValues(WeaponValues values, const WeaponAttachmentManager& attachManager) const {
    for (const WeaponUpgrade& level : upgrade) {
        const WeaponAttachment* part = attachManager.GetFirstEnable(level.id);
        if (!part) continue;
        values = values + level.values;
        // The sum keeps the left side's fov, so a scope must overwrite it afterwards. From a delay
        // of 0.2 and a fov of 60, a scope with 0.05 and 30 makes 0.15 and 30.
        if (part->type() == WeaponAttachType::Scope) values.fov = level.values.fov;
    }
    return values;
}

}  // namespace quarry
