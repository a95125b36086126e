/*
 * Lists, for each kind of component, which fields its record mirrors, and adds the few steps that
 * plain mirroring does not cover. The tables drive the copying and pasting of the base class. The
 * overrides call the base first and then work on its outcome: guns are brought to common values,
 * walking speeds are raised, and ammunition pickups are logged.
 */
#include "records/GameProxies.h"

#include "engine/base/Text.h"
#include "player/FPSRigidBodyWalker.h"
#include "records/ProxyTable.h"

namespace quarry {

PROXY(AI,
      SAME(randomSpawnChance, runSpeed, walkSpeed, walkAnimSpeed, runAnimSpeed, pushPower, rotationSpeed, targetPlayer,
           shootRange, attackRange, listenRange, shotDuration, shootAnimSpeed, attackRangeAmt, sneakRangeMod,
           dontComeCloserRange, delayShootTime, eyeHeight, doPatrol, patrolOnce, walkOnPatrol, Mine),
      SKIN(skinMaterial));
// The record keeps walk, run and ragdollPrefab flat, while the component holds them inside _speed
// and _dependencies; the paths bridge the two.
PROXY(Enemy, SAME(_state, _behaviour), MIRROR(walk, "_speed.walk"), MIRROR(run, "_speed.run"), SAME(_distance),
      MIRROR(ragdollPrefab, "_dependencies.ragdollPrefab"), SKIN(skinMaterial));
// There is nothing to mirror, but the type still gives the component a record of its own.
PROXY(EnemyStateMachine);
PROXY(EnemyWeapon, SAME(properties));
PROXY(Stats, SAME(health, maxHealth));
PROXY(NPCAttack, SAME(range, inaccuracy, fireRate, burstShots, randomShots, force, damage, bulletsPerClip, ammo,
                      reloadTime, flashTime));
PROXY(CharacterDamage, SAME(hitPoints, deadReplacement, EnemyCounters, notParent, removeBody, bodyStayTime));
PROXY(ExplosiveObject, SAME(explosionDamage, damageDelay, blastForce, explosionHeight, shockwaveHeight, radius));
PROXY(SpiderbotController, SAME(minimalCalls));
PROXY(Spin, SAME(speed));
PROXY(HealthPickup, SAME(healthToAdd));
PROXY(AmmoPickup, SAME(weaponNumber, ammoToAdd));
PROXY(AmmoPickupC17, SAME(weaponID, weaponNumber, ammoToAdd));
PROXY(WeaponPickup, SAME(weaponNumber, removeOnUse));
PROXY(WeaponPickupC17, SAME(weaponID, removeOnUse));
PROXY(RemoveBody, SAME(bodyStayTime, GunPickup));
PROXY(FPSRigidBodyWalker, SAME(walkSpeed, m_SlowWalkSpeed, sprintSpeed, stairHeight));

namespace {

// Applied to three speeds when a walker is recorded: 4 becomes 5.2, 2 becomes 2.6 and 9 becomes
// 11.7.
constexpr float kRecordedSpeedFactor = 1.3f;

}  // namespace

Component& EnemyWeaponProxy::CopyComponentValuesIntoProxy(Component& component) {
    MirroringProxy::CopyComponentValuesIntoProxy(component);
    // Must follow the base copy, which would otherwise overwrite the common values with the
    // component's own.
    Standardize(component.object().Name());
    return component;
}

void EnemyWeaponProxy::Standardize(std::string_view ownerName) {
    properties.inaccuracy = {-0.9f, 0.9f};
    // The name only has to contain the text, so a numbered copy such as BlockNPC-Sniper (2) counts
    // too. Other guns keep everything but their spread.
    if (!Contains(ownerName, "BlockNPC-Sniper")) return;

    properties.damage = 10;
    properties.fireRate = 3;
    properties.burstShots = properties.randomShots = 0;
    properties.range = 160;
}

Component& AmmoPickupC17Proxy::CopyComponentValuesIntoProxy(Component& component) {
    MirroringProxy::CopyComponentValuesIntoProxy(component);
    // Logged after the copy, so that the line shows the values just read.
    Report("Input");
    return component;
}

Component& AmmoPickupC17Proxy::PasteProxyValuesIntoComponent(Component& component) const {
    MirroringProxy::PasteProxyValuesIntoComponent(component);
    // Shows the values of the record, which are not read back from the component.
    Report("Output");
    return component;
}

void AmmoPickupC17Proxy::Report(std::string_view direction) const {
    Log::Info("{}: weaponID {}, Number: {}, ammo {}", direction, NameOf(weaponID), weaponNumber, ammoToAdd);
}

Component& FPSRigidBodyWalkerProxy::CopyComponentValuesIntoProxy(Component& component) {
    MirroringProxy::CopyComponentValuesIntoProxy(component);
    // The base has just read the values afresh, so recording twice does not raise them twice.
    // stairHeight stays as it is, and pasting has no override here, so it writes the raised
    // speeds.
    for (float* speed : {&walkSpeed, &m_SlowWalkSpeed, &sprintSpeed}) *speed *= kRecordedSpeedFactor;
    return component;
}

bool FPSRigidBodyWalkerProxy::Equals(const Handle<FPSRigidBodyWalker>& walker) const {
    if (!walker) return false;
    FPSRigidBodyWalkerProxy live;
    // Names the base version to get round the override above: the walker's speeds are taken
    // without the factor. A walker with a walkSpeed of 5.2 thus matches a record that was made
    // from 4.
    live.MirroringProxy::CopyComponentValuesIntoProxy(*walker);
    return Equals(live);
}

}  // namespace quarry
