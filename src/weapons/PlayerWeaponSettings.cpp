/*
 * Finds weapon templates by id with a linear search that skips empty slots, and loads the game's
 * shared list.
 */
#include "weapons/PlayerWeaponSettings.h"

#include "engine/reflect/Reflect.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(PlayerWeaponSettings, CONFIGURED(unlockables, weapons));

AssetPtr<PlayerWeaponSettings> PlayerWeaponSettings::Default() {
    return Assets::Load<PlayerWeaponSettings>(std::string_view("weapons"));
}

Handle<Weapon> PlayerWeaponSettings::operator[](WeaponID id) const {
    return FindWeapon(weapons, id);
}

void PlayerWeaponSettings::Sort() {
    // The search needs this copy, since the loop overwrites the slots. In a list of three, ids 2
    // and 0 end in slots 2 and 0, and slot 1 is empty.
    const std::vector<Handle<Weapon>> unsorted = weapons;
    for (int value = 0; Handle<Weapon> & slot : weapons) slot = FindWeapon(unsorted, static_cast<WeaponID>(value++));
}

Handle<Weapon> FindWeapon(const std::vector<Handle<Weapon>>& weapons, WeaponID id) {
    for (const Handle<Weapon>& weapon : weapons) {
        if (weapon && weapon->id == id) return weapon;
    }
    return nullptr;
}

}  // namespace quarry
