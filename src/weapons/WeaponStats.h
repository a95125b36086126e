#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Handle.h"
#include "weapons/WeaponID.h"
#include "weapons/WeaponValues.h"

namespace quarry {

class Weapon;
struct WeaponAttachmentManager;

/// One level of a weapon's upgrades, as the shop sells it.
struct WeaponUpgrade {
    using ID = WeaponUpgradeID;

    ID id = ID::None;
    /// Cubes.
    int cost = 0;
    /// What it adds; `fov` counts only for a scope, and replaces the weapon's.
    WeaponValues values;
};

/// What the shop knows of a weapon: its price and its upgrades.
class WeaponStats : public Asset {
public:
    static constexpr std::string_view kFolder = "shop";

    WeaponID _id = WeaponID::Unarmed;
    /// Cubes.
    int cost = 0;
    /// In shop order.
    std::vector<WeaponUpgrade> upgrade;

    WeaponID id() const { return _id; }
    int WeaponCost() const { return cost; }
    /// The weapon's template.
    Handle<Weapon> weapon() const;

    /// Null when the weapon has no such level.
    const WeaponUpgrade* GetUpgrade(WeaponUpgrade::ID id) const;
    /// `values` with every upgrade added whose part is bought and equipped.
    WeaponValues GetValues(WeaponValues values, const WeaponAttachmentManager& attachManager) const;
};

}  // namespace quarry
