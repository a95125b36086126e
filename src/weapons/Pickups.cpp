/*
 * Turns a touch or a use of a pickup into a change of the player's inventory. Both kinds of
 * contact go through Touched, and Give looks up the inventory and hands it to the GiveTo of the
 * concrete class. Weapon pickups share the steps in WeaponGiver, which change the `unlocked` and
 * `dropWillDupe` flags that PlayerWeapons reads later. WeaponSpawn stands apart and puts new
 * copies of a prefab in place on a timer.
 */
#include "weapons/Pickups.h"

#include "core/Data.h"
#include "core/Locator.h"
#include "core/SaturatedSum.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponNames.h"

namespace quarry {

REFLECT(InventoryPickup, BASE(Pickup), CONFIGURED(weaponID, weaponNumber));
REFLECT(WeaponGiver, BASE(InventoryPickup), OPERATIONS(SetID));
REFLECT(WeaponPickup, BASE(WeaponGiver));
REFLECT(WeaponPickupC17, BASE(WeaponGiver));
REFLECT(AmmoGiver, BASE(InventoryPickup), CONFIGURED(ammoToAdd));
REFLECT(AmmoPickup, BASE(AmmoGiver));
REFLECT(AmmoPickupC17, BASE(AmmoGiver));
REFLECT(WeaponSpawn, CONFIGURED(gunPrefab, spawnTime), STATE(gunInstance, timeLeft), OPERATIONS(Spawn));

void InventoryPickup::OnTriggerEnter(Collider& other) {
    Touched(other.object());
}

void InventoryPickup::OnCollisionEnter(const Collision& collision) {
    Touched(collision.object());
}

void InventoryPickup::Touched(const Object& other) {
    const auto inventory = Locator::Get<PlayerWeapons>();
    // Compares identity, so only the player's own object counts, not another object that touches
    // the pickup.
    if (inventory && inventory->playerObj.Find() == &other && TakenOnContactBy(*inventory)) PickUpItem();
}

void InventoryPickup::Give() {
    if (const auto inventory = Locator::Get<PlayerWeapons>()) GiveTo(*inventory);
}

void WeaponGiver::SetID() {
    weaponID = WeaponNamedIn(object().Name()).value_or(weaponID);
}

void WeaponGiver::GiveAmmo(Weapon& weapon) const {
    // A pickup that stays after use gives no ammunition, or it could be used again and again for
    // more.
    if (weapon.ammo < weapon.maxAmmo && removeOnUse && !weapon.IsMelee()) {
        weapon.AddAmmo(weapon.bulletsPerClip);
    } else {
        PlayFullSound();
    }
}

void WeaponGiver::Unlock(Weapon& weapon, PlayerWeapons& inventory) const {
    weapon.unlocked = true;
    // A weapon from a pickup that stays is marked, and PlayerWeapons::ReadInput then refuses to
    // drop it.
    weapon.dropWillDupe = !removeOnUse;
    // The recount must come before Drop, which compares `totalWeapons` with the limit.
    inventory.UpdateTotalWeapons();
}

Handle<Weapon> WeaponGiver::SpawnWeapon(PlayerWeapons& inventory) const {
    const Handle<Weapon> weapon = inventory.SpawnWeapon(weaponID);
    if (weapon) Unlock(*weapon, inventory);
    return weapon;
}

void WeaponGiver::Drop(Weapon& weapon, PlayerWeapons& inventory) const {
    // With `maxWeapons` at 3 this goes on only when the count is exactly 4.
    if (inventory.totalWeapons != inventory.maxWeapons + 1 || !weapon.addsToTotalWeaps) return;
    const Weapon& inHand = *inventory.activeWeapon;
    // The pickup then takes up its own weapon, so nothing else is drawn in between.
    if (inHand.droppable && inHand.id != weapon.id) return void(inventory.ThrowAway(inHand.id));

    // Leaves out `weapon` itself, so that what was just picked up is not given away again.
    const auto spare = std::ranges::find_if(inventory.weapons, [&](const Handle<Weapon>& other) {
        return other->droppable && other->unlocked && other->id != weapon.id;
    });
    if (spare == inventory.weapons.end()) return;
    if (removeOnUse && !weapon.dropWillDupe) return void(inventory.ThrowAway((*spare)->id));

    // A station keeps the weapon that it takes in exchange.
    (*spare)->unlocked = false;
    (*spare)->dropWillDupe = false;
    weapon.dropWillDupe = true;
    inventory.UpdateTotalWeapons();
}

bool WeaponPickup::TakenOnContactBy(const PlayerWeapons& inventory) const {
    return inventory.totalWeapons == 0;
}

void WeaponPickup::GiveTo(PlayerWeapons& inventory) {
    Handle<Weapon> weapon = inventory[weaponID];
    if (weapon && weapon->unlocked) {
        GiveAmmo(*weapon);
    } else {
        weapon = SpawnWeapon(inventory);
    }

    if (weapon) Drop(*weapon, inventory);
    RemovePickup();
    // Comes last because ThrowAway may have locked the weapon in hand without choosing another.
    inventory.SelectWeapon(weaponID);
}

void WeaponPickupC17::GiveTo(PlayerWeapons& inventory) {
    if (const Handle<Weapon> weapon = inventory[weaponID]; !weapon) {
        SpawnWeapon(inventory);
    } else if (weapon->unlocked) {
        GiveAmmo(*weapon);
    }

    RemovePickup();
    if (inventory.currentWeaponID == WeaponID::Unarmed) inventory.SelectWeapon(weaponID);
}

void AmmoGiver::GiveTo(PlayerWeapons& inventory) {
    const Handle<Weapon> weapon = inventory[weaponID];
    // Returns before RemovePickup, so the pickup stays for a player whose weapon is full.
    if (weapon && weapon->ammo >= weapon->maxAmmo) return PlayFullSound();

    if (weapon) {
        weapon->AddAmmo(ammoToAdd);
    } else {
        SaveAmmoForLater();
    }
    RemovePickup();
}

void AmmoGiver::SaveAmmoForLater() const {
    const std::string_view key = NameOf(weaponID);
    // A negative `ammoToAdd` counts as 0, so a pickup cannot lower the stored count.
    const int stored = SaturatedSum(Data::GetCount(key), std::max(ammoToAdd, 0));
    Preferences::SetInt(key, stored);
    Log::Info("{} {}", key, stored);
}

void WeaponSpawn::Spawn() {
    // The qualifier is needed because this method's own name hides the free function.
    gunInstance = quarry::Spawn(gunPrefab, transform().Position(), transform().Rotation());
}

void WeaponSpawn::OnFrame() {
    if (!gunInstance && timeLeft <= 0) Spawn();
    // While a copy exists the timer is held at `spawnTime`; once it is gone the timer runs down,
    // and the frame after it reaches 0 spawns the next. The minimum lets a lowered `spawnTime`
    // shorten a wait already begun.
    timeLeft = gunInstance ? spawnTime : std::min(timeLeft, spawnTime) - Time::Delta();
}

}  // namespace quarry
