#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "weapons/WeaponID.h"

namespace quarry {

class Picture;
class PlayerWeaponSettings;

/// The pictures of the weapons that the levels award for beating their target times. All popups share
/// "settings/rewards": `weaponReward: rewards`.
class UIWeaponReward : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    struct Element {
        WeaponID id = WeaponID::Unarmed;
        AssetPtr<Picture> sprUnlock;
        AssetPtr<Picture> sprLock;
    };

    AssetPtr<PlayerWeaponSettings> settings;
    std::vector<Element> element;

    /// By level index. Empty for a level that awards nothing, or whose weapon has no pictures here.
    Element GetElement(int level) const;
    /// In colour when the player owns the weapon.
    AssetPtr<Picture> GetSprite(int level) const;
    /// Gives the elements these weapons in turn, as far as both lists go.
    void SetWeaponsID(const std::vector<WeaponID>& ids);
};

}  // namespace quarry
