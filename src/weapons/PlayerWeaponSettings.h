#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Handle.h"
#include "weapons/WeaponID.h"

namespace quarry {

class Weapon;

/// The game's list of weapons.
class PlayerWeaponSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    /// Entry i is won by beating the target time of level i + 1.
    std::vector<WeaponID> unlockables;
    /// The templates, in the order in which the player carries them.
    std::vector<Handle<Weapon>> weapons;

    /// The game's own list, "settings/weapons".
    static AssetPtr<PlayerWeaponSettings> Default();

    /// That weapon's template; empty when the list lacks it.
    Handle<Weapon> operator[](WeaponID id) const;
    const Handle<Weapon>& operator[](int index) const { return weapons.at(index); }

    /// Puts each template in the slot of its id's value. The list keeps its length, so a slot may be left empty.
    void Sort();
};

/// The first of `weapons` that has `id`; empty when none has.
Handle<Weapon> FindWeapon(const std::vector<Handle<Weapon>>& weapons, WeaponID id);

}  // namespace quarry
