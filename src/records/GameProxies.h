/*
 * Declares one record type for each kind of game component, with the fields that are saved from it
 * and written back to it. The base class does the copying, pasting and comparing, guided by the
 * field tables in the source file, so most types here are plain data. A type overrides a step only
 * where it must adjust or log the values, or name the assets it refers to. The initial values
 * stand until a copy or a conversion replaces them.
 */
#pragma once

#include <optional>

#include "enemies/guns/BaseEnemyWeapon.h"
#include "enemies/roamer/BaseEnemy.h"
#include "records/ComponentProxy.h"
#include "weapons/WeaponID.h"

// The records of the game's components.

namespace quarry {

// The name alone is enough here, as the walker appears only through a reference to its handle.
class FPSRigidBodyWalker;

// A new field must also enter this type's table in the source file, or it keeps its initial value
// and is not mirrored.
struct AIProxy : MirroringProxy {
    float randomSpawnChance = 1;
    float runSpeed = 6, walkSpeed = 1, walkAnimSpeed = 1, runAnimSpeed = 1, pushPower = 5, rotationSpeed = 5;
    bool targetPlayer = true;
    float shootRange = 15, attackRange = 30, listenRange = 30, shotDuration = 0, shootAnimSpeed = 1;
    float attackRangeAmt = 30, sneakRangeMod = 0.4f, dontComeCloserRange = 5, delayShootTime = 0.35f, eyeHeight = 2;
    bool doPatrol = true, patrolOnce = false, walkOnPatrol = true, Mine = false;
    AssetReference skinMaterial;

    AssetReferences GetAllAssetReferences() const override { return {skinMaterial}; }
};

struct EnemyProxy : MirroringProxy {
    // The braces make it start at the enumerator with value zero and not at an undefined one.
    BaseEnemy::State _state{};
    BaseEnemy::Behaviour _behaviour;
    /// Only conversions use it: it is neither copied, pasted nor compared.
    std::optional<BaseEnemy::Speed> _speed;
    // Lie flat here but inside _speed in the component; the table gives their paths.
    float walk = 0, run = 0;
    BaseEnemy::Distance _distance;
    AssetReference ragdollPrefab;
    AssetReference skinMaterial;

    AssetReferences GetAllAssetReferences() const override { return {skinMaterial}; }
};

// Has no values of its own: such a component is recorded only as being there.
struct EnemyStateMachineProxy : MirroringProxy {};

struct EnemyWeaponProxy : MirroringProxy {
    // Mirrored as one block, so a new member of the struct needs no entry in the table.
    BaseEnemyWeapon::Properties properties;

    /// The copy ends with `Standardize`.
    Component& CopyComponentValuesIntoProxy(Component& component) override;
    /// Every recorded gun has the same spread, and every sniper, known by its name, the same rifle.
    void Standardize(std::string_view ownerName);
};

struct StatsProxy : MirroringProxy {
    float health = 0, maxHealth = 0;
};

// These initial values matter to records that are built in code and not copied from a component.
struct NPCAttackProxy : MirroringProxy {
    float range = 100, inaccuracy = 0.5f, fireRate = 0.097f;
    int burstShots = 0, randomShots = 0;
    float force = 20, damage = 10;
    int bulletsPerClip = 50, ammo = 150;
    float reloadTime = 1.75f, flashTime = 0.02f;
};

struct CharacterDamageProxy : MirroringProxy {
    float hitPoints = 100;
    AssetReference deadReplacement;
    int EnemyCounters = 0;
    bool notParent = false, removeBody = false;
    float bodyStayTime = 15;
};

struct ExplosiveObjectProxy : MirroringProxy {
    float explosionDamage = 200, damageDelay = 0.2f, blastForce = 15;
    float explosionHeight = 0.4f, shockwaveHeight = 0.45f, radius = 7;
};

struct SpiderbotControllerProxy : MirroringProxy {
    bool minimalCalls = false;
};

struct SpinProxy : MirroringProxy {
    float speed = 0;
};

struct HealthPickupProxy : MirroringProxy {
    float healthToAdd = 25;
};

// Tells the weapon by number alone, unlike the C17 kind below, which carries a WeaponID as well.
struct AmmoPickupProxy : MirroringProxy {
    int weaponNumber = 0, ammoToAdd = 1;
};

/// It logs what it reads and what it writes.
struct AmmoPickupC17Proxy : MirroringProxy {
    WeaponID weaponID{};
    int weaponNumber = 0, ammoToAdd = 1;

    Component& CopyComponentValuesIntoProxy(Component& component) override;
    Component& PasteProxyValuesIntoComponent(Component& component) const override;

private:
    // Const, because the paste, which may not change the record, calls it too.
    void Report(std::string_view direction) const;
};

// Names its weapon by number, and the C17 kind that follows by WeaponID, so a conversion between
// the two has to translate one into the other.
struct WeaponPickupProxy : MirroringProxy {
    int weaponNumber = 0;
    bool removeOnUse = false;
};

struct WeaponPickupC17Proxy : MirroringProxy {
    WeaponID weaponID{};
    bool removeOnUse = false;
};

struct RemoveBodyProxy : MirroringProxy {
    float bodyStayTime = 0;
    AssetReference GunPickup;
};

struct FPSRigidBodyWalkerProxy : MirroringProxy {
    float walkSpeed = 4, m_SlowWalkSpeed = 2, sprintSpeed = 9, stairHeight = 1;

    /// Records the three speeds 30 % higher than they are.
    Component& CopyComponentValuesIntoProxy(Component& component) override;

    using MirroringProxy::Equals;
    // Declaring this overload would hide the base's Equals, hence the using-declaration before it.
    // A null walker equals no record.
    bool Equals(const Handle<FPSRigidBodyWalker>& walker) const;
};

}  // namespace quarry
