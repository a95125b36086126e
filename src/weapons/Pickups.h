#pragma once

#include "player/Pickup.h"
#include "weapons/WeaponID.h"

namespace quarry {

class PlayerWeapons;
class Weapon;

/// A pickup for the inventory, which touching also takes. Each kind comes in two generations, which the level
/// records tell apart by class.
class InventoryPickup : public Pickup {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    /// The weapon as older level records give it.
    int weaponNumber = 0;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Give() final;
    virtual void GiveTo(PlayerWeapons& inventory) = 0;
    virtual bool TakenOnContactBy(const PlayerWeapons&) const { return true; }
    void Touched(const Object& other);
};

/// What both generations of weapon pickup do.
class WeaponGiver : public InventoryPickup {
public:
    /// Takes `weaponID` from the name of its object, as in "Shotgun pickup".
    void SetID();

protected:
    /// One clip, for a weapon that the player already carries.
    void GiveAmmo(Weapon& weapon) const;
    void Unlock(Weapon& weapon, PlayerWeapons& inventory) const;
    /// Also brings back a weapon that was dropped.
    Handle<Weapon> SpawnWeapon(PlayerWeapons& inventory) const;
    /// Makes room for `weapon` when it is one more than the carry limit allows.
    void Drop(Weapon& weapon, PlayerWeapons& inventory) const;
};

/// Puts its weapon in the player's hand, in exchange for another at the carry limit. Touching it is enough only for
/// a player who carries nothing.
class WeaponPickup : public WeaponGiver {
private:
    void GiveTo(PlayerWeapons& inventory) override;
    bool TakenOnContactBy(const PlayerWeapons& inventory) const override;
};

/// Adds its weapon whatever the carry limit, and draws it only for a player with bare hands.
class WeaponPickupC17 : public WeaponGiver {
private:
    void GiveTo(PlayerWeapons& inventory) override;
};

/// What both generations of ammunition pickup do. Ammunition for a weapon not yet carried is stored for it.
class AmmoGiver : public InventoryPickup {
public:
    int ammoToAdd = 1;

private:
    void GiveTo(PlayerWeapons& inventory) override;
    void SaveAmmoForLater() const;
};

class AmmoPickup : public AmmoGiver {};
class AmmoPickupC17 : public AmmoGiver {};

/// Keeps a copy of a pickup at its place, and makes the next some time after one is taken.
class WeaponSpawn : public Behaviour {
public:
    Handle<Object> gunPrefab;
    float spawnTime = 30;

    Handle<Object> gunInstance;
    float timeLeft = 0;

    void Spawn();

private:
    void OnFrame() override;
};

}  // namespace quarry
