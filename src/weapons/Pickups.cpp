#include "weapons/Pickups.h"

#include "core/Locator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/Preferences.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(InventoryPickup, CONFIGURED(weaponID, weaponNumber, removeOnUse, pickupSound, fullSound),
        OPERATIONS(PickUpItem));
REFLECT(WeaponPickup, BASE(InventoryPickup));
REFLECT(WeaponPickupC17, BASE(InventoryPickup));
REFLECT(AmmoGiver, BASE(InventoryPickup), CONFIGURED(ammoToAdd));
REFLECT(AmmoPickup, BASE(AmmoGiver));
REFLECT(AmmoPickupC17, BASE(AmmoGiver));
REFLECT(WeaponSpawn, CONFIGURED(gunPrefab, spawnTime), STATE(gunInstance, timeLeft));

void InventoryPickup::OnStart() {
    playerWeapons_ = Locator::Get<PlayerWeapons>();
}

void InventoryPickup::OnTriggerEnter(Collider& other) {
    Touched(other.object());
}

void InventoryPickup::OnCollisionEnter(const Collision& collision) {
    Touched(collision.object());
}

void InventoryPickup::Touched(const Object& other) {
    if (playerWeapons_ && playerWeapons_->playerObj.Find() == &other && TakenOnContact()) PickUpItem();
}

void InventoryPickup::PickUpItem() {
    if (taken_ || !playerWeapons_ || !Give()) return;

    Play(pickupSound);
    if (!removeOnUse) return;
    taken_ = true;
    Destroy(object());
}

void InventoryPickup::Play(const AssetPtr<AudioClip>& sound) const {
    PlayClipAtPoint(sound, transform().Position(), 0.75f);
}

void WeaponGiver::GiveAmmo(Weapon& weapon) const {
    if (weapon.ammo < weapon.maxAmmo && removeOnUse && !weapon.IsMelee()) {
        weapon.AddAmmo(weapon.bulletsPerClip);
    } else {
        Play(fullSound);
    }
}

void WeaponGiver::Unlock(Weapon& weapon) const {
    weapon.unlocked = true;
    weapon.dropWillDupe = !removeOnUse;
    playerWeapons_->UpdateTotalWeapons();
}

Handle<Weapon> WeaponGiver::SpawnWeapon() const {
    const Handle<Weapon> weapon = playerWeapons_->SpawnWeapon(weaponID);
    if (weapon) Unlock(*weapon);
    return weapon;
}

bool WeaponPickup::TakenOnContact() const {
    return playerWeapons_->totalWeapons == 0;
}

bool WeaponPickup::Give() {
    Handle<Weapon> weapon = (*playerWeapons_)[weaponID];
    if (weapon && weapon->unlocked) {
        GiveAmmo(*weapon);
    } else {
        weapon = SpawnWeapon();
    }

    if (weapon) Drop(*weapon, *playerWeapons_->activeWeapon);
    playerWeapons_->SelectWeapon(weaponID);
    return true;
}

void WeaponPickup::Drop(Weapon& weapon, const Weapon& activeWeapon) const {
    PlayerWeapons& inventory = *playerWeapons_;
    if (inventory.totalWeapons != inventory.maxWeapons + 1 || !weapon.addsToTotalWeaps) return;
    if (activeWeapon.droppable && activeWeapon.id != weapon.id) return inventory.DropWeapon(activeWeapon.id);

    const auto spare = std::ranges::find_if(inventory.weapons, [&](const Handle<Weapon>& other) {
        return other->droppable && other->unlocked && other->id != weapon.id;
    });
    if (spare == inventory.weapons.end()) return;
    if (removeOnUse && !weapon.dropWillDupe) return inventory.DropWeapon((*spare)->id);

    // A station keeps the weapon that it takes in exchange.
    (*spare)->unlocked = false;
    (*spare)->dropWillDupe = false;
    weapon.dropWillDupe = true;
    inventory.UpdateTotalWeapons();
}

bool WeaponPickupC17::Give() {
    if (const Handle<Weapon> weapon = (*playerWeapons_)[weaponID]; !weapon) {
        SpawnWeapon();
    } else if (weapon->unlocked) {
        GiveAmmo(*weapon);
    }

    if (playerWeapons_->currentWeaponID == WeaponID::Unarmed) playerWeapons_->SelectWeapon(weaponID);
    return true;
}

bool AmmoGiver::Give() {
    const Handle<Weapon> weapon = (*playerWeapons_)[weaponID];
    if (weapon && weapon->ammo >= weapon->maxAmmo) {
        Play(fullSound);
        return false;
    }

    if (weapon) {
        weapon->AddAmmo(ammoToAdd);
    } else {
        SaveAmmoForLater();
    }
    return true;
}

void AmmoGiver::SaveAmmoForLater() const {
    const std::string_view key = NameOf(weaponID);
    const int stored = Preferences::GetInt(key) + ammoToAdd;
    Preferences::SetInt(key, stored);
    Log::Info("{} {}", key, stored);
}

void WeaponSpawn::OnFrame() {
    if (!gunInstance && timeLeft <= 0) gunInstance = Spawn(gunPrefab, transform().Position(), transform().Rotation());
    timeLeft = gunInstance ? spawnTime : std::min(timeLeft, spawnTime) - Time::Delta();
}

}  // namespace quarry
