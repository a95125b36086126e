#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "weapons/WeaponID.h"

namespace quarry {

class AudioClip;
class PlayerWeapons;
class Weapon;

/// Something for the inventory that the player takes by touch or with the use ray. Each kind comes in two
/// generations, which the level records tell apart by class.
class InventoryPickup : public Behaviour {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    /// The weapon as older level records give it.
    int weaponNumber = 0;
    /// False for a station that stays.
    bool removeOnUse = true;
    AssetPtr<AudioClip> pickupSound;
    /// Played when the weapon can take no more ammunition.
    AssetPtr<AudioClip> fullSound;

    void PickUpItem();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    /// Hands over what it holds, and says whether that has used it up.
    virtual bool Give() = 0;
    virtual bool TakenOnContact() const { return true; }
    void Play(const AssetPtr<AudioClip>& sound) const;

    Handle<PlayerWeapons> playerWeapons_;

private:
    void OnStart() override;
    void Touched(const Object& other);

    /// Destruction waits for the end of the frame, and a frame can bring more than one contact.
    bool taken_ = false;
};

/// What both generations of weapon pickup do.
class WeaponGiver : public InventoryPickup {
protected:
    /// One clip, for a weapon that the player already carries.
    void GiveAmmo(Weapon& weapon) const;
    void Unlock(Weapon& weapon) const;
    Handle<Weapon> SpawnWeapon() const;
};

/// Puts its weapon in the player's hand, in exchange for another at the carry limit. Touching it is enough only for
/// a player who carries nothing.
class WeaponPickup : public WeaponGiver {
private:
    bool Give() override;
    bool TakenOnContact() const override;
    void Drop(Weapon& weapon, const Weapon& activeWeapon) const;
};

/// Adds its weapon whatever the carry limit, and draws it only for a player with bare hands.
class WeaponPickupC17 : public WeaponGiver {
private:
    bool Give() override;
};

/// What both generations of ammunition pickup do. Ammunition for a weapon not yet carried is stored for it.
class AmmoGiver : public InventoryPickup {
public:
    int ammoToAdd = 1;

private:
    bool Give() override;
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

private:
    void OnFrame() override;
};

}  // namespace quarry
