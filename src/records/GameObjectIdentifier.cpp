/*
 * Sorts an object into one of the known kinds by the names of its components. Two of the overloads
 * only gather those names, one from a live object and one from a record, and hand them to the
 * third, which does the matching. That one logs the names and walks a fixed table from top to
 * bottom until a chain is equal to them. Nothing is kept between calls, so the answer depends on
 * the names alone.
 */
#include "records/GameObjectIdentifier.h"

#include "engine/base/Text.h"
#include "engine/reflect/Reflect.h"
#include "records/EnemyExporterExtensionMethods.h"
#include "records/GameObjectProxy.h"

namespace quarry {

// Repeats the enumerators of the header in the same order; a kind added there belongs here too,
// and needs a row in the table below before it can be found.
REFLECT_ENUM(RecognizedType, Unrecognized, C10Enemy, C18Enemy, C16Enemy, C10WeaponPickup, C17WeaponPickup,
             C18WeaponPickup, C10AmmoPickup, C17AmmoPickup, C20AmmoPickup, C10HealthPickup, C20HealthPickup,
             C10AmmoPickupStyle2, C17AmmoPickupStyle2, C10ExplosiveBarrel, C16ExplosiveBarrelType2, C18SpiderBot,
             C18_1SpiderBot, C16SpiderBot, C18aSpiderBot, C16_3SpiderBot, C10SpiderBot, C10Ragdoll, C10Pickup_Shotgun);

namespace {

using enum RecognizedType;

// Each row is a full chain, with names parted by spaces and in component order. Small differences
// decide: C18Enemy and C16Enemy differ only in AI.NavMeshAgent against NavMeshAgent, and
// C16_3SpiderBot is C16SpiderBot without the last Rigidbody.
constexpr std::pair<RecognizedType, std::string_view> RecognizedTypes[] = {
    {C10Enemy, "Transform CharacterController AI CharacterDamage NPCAttack AudioSource"},
    {C18Enemy, "Transform AI.NavMeshAgent BoxCollider Enemy EnemyStateMachine EnemyWeapon Stats AudioSource Rigidbody"},
    {C16Enemy, "Transform NavMeshAgent BoxCollider Enemy EnemyStateMachine EnemyWeapon Stats AudioSource Rigidbody"},
    {C10WeaponPickup, "Transform BoxCollider WeaponPickup Rigidbody"},
    {C17WeaponPickup, "Transform BoxCollider Rigidbody WeaponPickupC17"},
    {C18WeaponPickup, "Transform BoxCollider Rigidbody WeaponPickupC17 Spin"},
    {C10AmmoPickup, "Transform BoxCollider AmmoPickup Rigidbody MeshFilter MeshRenderer"},
    {C17AmmoPickup, "Transform BoxCollider Rigidbody AmmoPickupC17 MeshFilter MeshRenderer"},
    {C20AmmoPickup, "Transform BoxCollider Rigidbody AmmoPickupC17"},
    {C10HealthPickup, "Transform MeshFilter MeshRenderer HealthPickup Rigidbody BoxCollider"},
    {C20HealthPickup, "Transform HealthPickup Rigidbody BoxCollider"},
    {C10AmmoPickupStyle2, "Transform BoxCollider AmmoPickup Rigidbody"},
    // Never found: it is also the chain of C20AmmoPickup.
    {C17AmmoPickupStyle2, "Transform BoxCollider Rigidbody AmmoPickupC17"},
    {C10ExplosiveBarrel, "Transform MeshFilter MeshRenderer MeshCollider Rigidbody AudioSource ExplosiveObject"},
    {C16ExplosiveBarrelType2,
     "Transform MeshFilter MeshRenderer MeshCollider Rigidbody AudioSource ExplosiveObject Stats"},
    {C18SpiderBot,
     "Transform Animator Rigidbody BoxCollider NavMeshAgent SpiderbotController ExplosiveObject Stats AudioSource"},
    {C18_1SpiderBot,
     "Transform Animator Rigidbody BoxCollider AI.NavMeshAgent SpiderbotController ExplosiveObject Stats AudioSource"},
    {C16SpiderBot,
     "Transform NavMeshAgent BoxCollider ExplosiveObject Enemy EnemyStateMachine Stats AudioSource Rigidbody"},
    {C18aSpiderBot,
     "Transform AI.NavMeshAgent BoxCollider ExplosiveObject Enemy EnemyStateMachine Stats AudioSource Rigidbody"},
    {C16_3SpiderBot, "Transform NavMeshAgent BoxCollider ExplosiveObject Enemy EnemyStateMachine Stats AudioSource"},
    {C10SpiderBot, "Transform AudioSource ExplosiveObject CharacterController AI"},
    {C10Ragdoll, "Transform RemoveBody"},
    // Only old records spell it with a capital B.
    {C10Pickup_Shotgun, "Transform BoxCollider WeaponPickup RigidBody"},
};

}  // namespace

RecognizedType GameObjectIdentifier::Identify(const std::vector<std::string>& componentNames) {
    std::string text;
    // The joined text serves the log only; the matching below uses the list itself.
    for (const std::string& name : componentNames) text += name + ' ';
    Log::Info("<color=blue><b>Component Chain: {} </b></color> ", text);

    for (const auto& [kind, chain] : RecognizedTypes) {
        // The whole lists must be equal, so a longer chain never passes for a shorter one.
        // Transform BoxCollider AmmoPickup Rigidbody gives C10AmmoPickupStyle2, and with
        // MeshFilter MeshRenderer after it gives C10AmmoPickup.
        if (SplitWords(chain) == componentNames) return kind;
    }
    // An empty list ends here as well, since each row names at least one component.
    return Unrecognized;
}

RecognizedType GameObjectIdentifier::Identify(const Object& gameObject) {
    return Identify(EnemyExporterExtensionMethods::GetComponentNames(gameObject));
}

RecognizedType GameObjectIdentifier::Identify(const GameObjectProxy& record) {
    return Identify(record.GetComponentNames());
}

}  // namespace quarry
