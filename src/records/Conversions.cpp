/*
 * Carries values from a stored object record into a fresh record of a newer template. The steps of
 * a conversion run inside KeepingPose or KeepingIdentity and reach records by slot number. A
 * missing or mismatched record throws EmptySlot, which ends there as a logged error and an empty
 * result. Slots that no step touches keep the template's values. A shared slot points to one
 * record from both objects, so a later change through either shows in both.
 */
#include "engine/base/Log.h"
#include "records/Converter.h"
#include "records/EngineProxies.h"
#include "records/GameProxies.h"

// Slots are counted along the chains of GameObjectIdentifier.cpp.

namespace quarry {
namespace {

using Stored = const GameObjectProxy&;
using Converted = std::optional<GameObjectProxy>;

// Thrown by the slot helpers to abandon a conversion from any depth; KeepingIdentity catches it,
// so they must be called within its steps.
struct EmptySlot {
    std::size_t index;
};

const ComponentDetails& SlotOf(const GameObjectProxy& object, std::size_t index) {
    if (index >= object.components.size()) throw EmptySlot{index};
    return object.components[index];
}

// The record may be written even though the object is const, since the slot only points to it. A
// null record and one of another class both make the cast null, and so both throw.
template <class Record>
Record& In(const GameObjectProxy& object, std::size_t index) {
    auto* record = dynamic_cast<Record*>(SlotOf(object, index).proxy.get());
    if (!record) throw EmptySlot{index};
    return *record;
}

/// The new slot shares the old one's record, or its lack of one.
void Share(GameObjectProxy& fresh, std::size_t newSlot, Stored stored, std::size_t oldSlot) {
    // SlotOf checks the old index in the same way. The new slot keeps its own name and `ignored`
    // flag, as only the record is replaced.
    if (newSlot >= fresh.components.size()) throw EmptySlot{newSlot};
    fresh.components[newSlot].proxy = SlotOf(stored, oldSlot).proxy;
}

// Other exceptions than EmptySlot pass through. A failure may leave `fresh` half filled, but it is
// then dropped with the conversion that owns it.
Converted KeepingIdentity(Stored stored, GameObjectProxy& fresh, FunctionRef<void()> steps) {
    try {
        steps();
    } catch (const EmptySlot& slot) {
        Log::Error("Cannot convert \"{}\": a slot {} lacks its record", stored.name, slot.index);
        return std::nullopt;
    }
    fresh.prefabDetails = stored.prefabDetails;
    fresh.name = stored.name;
    // `fresh` is a reference to the conversion's own by-value parameter, so it would be copied
    // without the move.
    return std::move(fresh);
}

// Slot 0 holds the transform. It is shared inside the steps, so that a missing one is caught like
// any other.
Converted KeepingPose(Stored stored, GameObjectProxy& fresh, FunctionRef<void()> steps) {
    return KeepingIdentity(stored, fresh, [&] {
        Share(fresh, 0, stored, 0);
        steps();
    });
}

void SetSize(NavMeshAgentProxy& agent, const auto& body) {
    agent.radius = body.radius;
    agent.height = body.height;
}

/// `walk` and `run` are what a paste reads.
void SetSpeed(EnemyProxy& enemy, BaseEnemy::Speed speed) {
    // Kept whole beside `walk` and `run`, because the conversion from C16_3 prefers `_speed` when
    // it is present.
    enemy._speed = speed;
    enemy.walk = speed.walk;
    enemy.run = speed.run;
}

void TakeAfterSoldier(EnemyProxy& enemy, const AIProxy& soldier, float rotationSpeed) {
    enemy.skinMaterial = soldier.skinMaterial;
    SetSpeed(enemy, {soldier.walkSpeed, soldier.runSpeed, rotationSpeed});
    enemy._behaviour.attack = soldier.targetPlayer;
    enemy._behaviour.explode = soldier.Mine;
    // The names cross over here: a shootRange of 15 and an attackRange of 30 become an attack
    // distance of 15 and a follow distance of 30.
    enemy._distance = {.stop = soldier.dontComeCloserRange,
                       .attack = soldier.shootRange,
                       .follow = soldier.attackRange,
                       .listen = soldier.listenRange};
}

void TakeAfterGun(EnemyWeaponProxy& weapon, const NPCAttackProxy& gun, std::string_view ownerName) {
    // Replaces the whole set, so a property not named here returns to its default. Standardize
    // comes after it, once the gun's values are in place.
    weapon.properties = {.burstShots = gun.burstShots,
                         .randomShots = gun.randomShots,
                         .maxBullets = gun.bulletsPerClip,
                         .range = gun.range,
                         .fireRate = gun.fireRate,
                         .force = gun.force,
                         .damage = gun.damage,
                         .flashTime = gun.flashTime};
    weapon.Standardize(ownerName);
}

void LogSlots(std::string_view generation, const GameObjectProxy& object) {
    std::string slots;
    for (const ComponentDetails& slot : object.components) slots += slot.ToString() + ", ";
    Log::Info("{}Components: {},{}", generation, object.components.size(), slots);
}

}  // namespace

// The chains differ in order, so the slot numbers do too: the soldier's settings move from slot 2
// to 3, the gun from 4 to 5 and the health from 3 to 6.
Converted C10toC16Enemy::ConvertC10ToC16Enemy(Stored stored, GameObjectProxy fresh) {
    constexpr float kRotationSpeed = 10;
    return KeepingPose(stored, fresh, [&] {
        SetSize(In<NavMeshAgentProxy>(fresh, 1), In<CharacterControllerProxy>(stored, 1));
        TakeAfterSoldier(In<EnemyProxy>(fresh, 3), In<AIProxy>(stored, 2), kRotationSpeed);
        TakeAfterGun(In<EnemyWeaponProxy>(fresh, 5), In<NPCAttackProxy>(stored, 4), stored.name);
        StatsProxy& stats = In<StatsProxy>(fresh, 6);
        // Both values start from the old hit points, so 80 gives a health of 80 out of 80.
        stats.health = stats.maxHealth = In<CharacterDamageProxy>(stored, 3).hitPoints;
        Share(fresh, 7, stored, 5);
    });
}

Converted C18toC18_1Enemy::ConvertC18ToC18_1Enemy(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [&] {
        // These slots have the same number on both sides, so their records are handed on whole.
        for (const std::size_t slot : {3, 4, 7}) Share(fresh, slot, stored, slot);
    });
}

Converted C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [&] {
        const AmmoPickupProxy& old = In<AmmoPickupProxy>(stored, 2);
        AmmoPickupC17Proxy& ammo = In<AmmoPickupC17Proxy>(fresh, 3);
        // The number is cast as it stands: 3 becomes the WeaponID whose value is 3. The enum's
        // values must therefore keep matching the stored numbers.
        ammo.weaponID = static_cast<WeaponID>(old.weaponNumber);
        ammo.ammoToAdd = old.ammoToAdd;
    });
}

Converted C10toC17AmmoPickup1::ConvertC10ToC17AmmoPickup1(Stored stored, GameObjectProxy fresh) {
    // The second style has its pickup in the same slots as the first, so the same steps serve
    // both.
    return C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup(stored, std::move(fresh));
}

Converted C17toC20AmmoPickup::ConvertC17ToC20AmmoPickup(Stored stored, GameObjectProxy fresh) {
    // Logged ahead of the steps, so that the slots are known even when the conversion fails.
    LogSlots("C17", stored);
    LogSlots("C20", fresh);
    return KeepingPose(stored, fresh, [&] {
        const AmmoPickupC17Proxy& old = In<AmmoPickupC17Proxy>(stored, 3);
        AmmoPickupC17Proxy& ammo = In<AmmoPickupC17Proxy>(fresh, 3);
        ammo.weaponID = old.weaponID;
        ammo.ammoToAdd = old.ammoToAdd;
    });
}

Converted C10toC17WeaponPickup::ConvertC10ToC17WeaponPickup(Stored stored, GameObjectProxy fresh) {
    Log::Info("C10 components length: {}", stored.components.size());
    for (const ComponentDetails& slot : stored.components) Log::Info("{}", slot.ToString());
    Log::Info("C10 components length: {}", fresh.components.size());
    return KeepingPose(stored, fresh, [&] {
        In<WeaponPickupC17Proxy>(fresh, 3).weaponID =
            static_cast<WeaponID>(In<WeaponPickupProxy>(stored, 2).weaponNumber);
    });
}

Converted C17toC18WeaponPickup::ConvertC17ToC18WeaponPickup(Stored stored, GameObjectProxy fresh) {
    // Uses KeepingIdentity because sharing slot 0 would let the raised position change the stored
    // record too. Rotation and scale stay those of the template.
    return KeepingIdentity(
        stored, fresh, [&] { In<TransformProxy>(fresh, 0).position = In<TransformProxy>(stored, 0).position + kUp; });
}

Converted C10toC16SpiderBot::ConvertC10toC16SpiderBot(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [&] {
        const AIProxy& soldier = In<AIProxy>(stored, 4);
        SetSize(In<NavMeshAgentProxy>(fresh, 1), In<CharacterControllerProxy>(stored, 3));
        // Assigns through the references and so copies the values; unlike Share, it leaves the
        // objects with separate records.
        In<ExplosiveObjectProxy>(fresh, 3) = In<ExplosiveObjectProxy>(stored, 2);
        // Takes the turning speed from the soldier, where the C10 enemy conversion uses a fixed
        // 10.
        TakeAfterSoldier(In<EnemyProxy>(fresh, 4), soldier, soldier.rotationSpeed);
        Share(fresh, 7, stored, 1);
    });
}

Converted C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [&] {
        SetSize(In<NavMeshAgentProxy>(fresh, 1), In<NavMeshAgentProxy>(stored, 1));
        const EnemyProxy& old = In<EnemyProxy>(stored, 4);
        EnemyProxy& enemy = In<EnemyProxy>(fresh, 4);
        // Without a stored `_speed` it is rebuilt from the two plain numbers: a walk of 2 and a
        // run of 5 give {2, 5}, with the rest of Speed at its defaults.
        SetSpeed(enemy, old._speed.value_or(BaseEnemy::Speed{.walk = old.walk, .run = old.run}));
        enemy._behaviour.attack = old._behaviour.attack;
        enemy._behaviour.explode = old._behaviour.explode;
        enemy._distance = old._distance;
        Share(fresh, 7, stored, 7);
    });
}

Converted C16toC18aSpiderBot::ConvertC16toC18aSpiderBot(Stored stored, GameObjectProxy fresh) {
    // Name, template details and pose are all that carries over; the other slots stay as the
    // template has them.
    return KeepingPose(stored, fresh, [] {});
}

Converted C18toC18_1SpiderBot::ConvertC18toC18_1SpiderBot(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [] {});
}

Converted C10toC16Barrel::ConvertC10ToC16Barrel(Stored stored, GameObjectProxy fresh) {
    constexpr float kBarrelHealth = 50;
    return KeepingPose(stored, fresh, [&] {
        for (const std::size_t slot : {5, 6}) Share(fresh, slot, stored, slot);
        // The old barrel's own health is not consulted.
        In<StatsProxy>(fresh, 7).maxHealth = kBarrelHealth;
    });
}

Converted C10toC20HealthPickup::ConvertC10Toc20HealthPickup(Stored stored, GameObjectProxy fresh) {
    return KeepingPose(stored, fresh, [&] {
        // The pickup moves from slot 3 to slot 1.
        In<HealthPickupProxy>(fresh, 1).healthToAdd = In<HealthPickupProxy>(stored, 3).healthToAdd;
    });
}

}  // namespace quarry
