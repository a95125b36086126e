/*
 * Adjusts ammo, enemy damage and health, health packs and player speed by the percentages of
 * `BalanceCentral`. `OnStart` fills the lists first if asked to, then passes one percentage to
 * each `ChangeBalance_` method. These change the objects' own values in place, so running them
 * twice compounds: 100 raised by 10 percent twice is 121.
 */
#include "level/LevelBalanceManager.h"

#include "core/SaturatedSum.h"
#include "enemies/Stats.h"
#include "enemies/guns/EnemyWeapon.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/HealthPickup.h"
#include "services/BalanceCentral.h"
#include "weapons/Pickups.h"

namespace quarry {
namespace {

template <class T>
std::vector<Handle<T>> AllBelow(std::string_view parentName) {
    // A level without such a parent gives an empty list, and the loops over it do nothing.
    const auto parent = FindByName(parentName);
    return parent ? parent->GetAllInChildren<T>() : std::vector<Handle<T>>();
}

float Share(float value, float percent) {
    return percent * (value / 100);
}

// The share is cut to a whole number toward zero before it is added. 15 at 10 percent gains 1 and
// becomes 16, at -10 percent it becomes 14, and 5 at 10 percent stays 5.
void AddWholeShare(int& value, float percent) {
    value = SaturatedSum(value, TruncateToInt(Share(static_cast<float>(value), percent)));
}

// Only the share is cut here, so the value keeps its own fraction: 2.5 at 50 percent becomes 3.5.
void AddWholeShare(float& value, float percent) {
    value += static_cast<float>(TruncateToInt(Share(value, percent)));
}

}  // namespace

REFLECT(LevelBalanceManager,
        CONFIGURED(findAtStart, ammoPickupsC17, enemiesWeapon, enemiesStats, healthPickups, ridigBodyWalker),
        OPERATIONS(FindParents));

void LevelBalanceManager::FindParents() {
    ammoPickupsC17 = AllBelow<AmmoPickupC17>("Ammo Pickups");
    enemiesWeapon = AllBelow<EnemyWeapon>("Enemies");
    enemiesStats = AllBelow<Stats>("Enemies");
    healthPickups = AllBelow<HealthPickup>("Health Pickups");
    // Without a player the walker bound before is kept, whereas the four lists above are replaced
    // even by empty ones.
    if (const auto player = FindByName("FPS Player")) ridigBodyWalker = player->GetInChildren<FPSRigidBodyWalker>();
}

void LevelBalanceManager::OnStart() {
    const auto balance = BalanceCentral::Instance();
    if (!balance) return;
    if (findAtStart) FindParents();

    ChangeBalance_AmmoPickups(balance->GetAmmoDrops());
    ChangeBalance_EnemyDamage(balance->GetAIDamage());
    ChangeBalance_EnemyHP(balance->GetAIHealthPoints());
    ChangeBalance_HealthPickups(balance->GetHealthPacks());
    ChangeBalance_PlayerSpeed(balance->GetPlayerSpeed());
}

void LevelBalanceManager::ChangeBalance_AmmoPickups(float percent) const {
    for (const auto& pickup : ammoPickupsC17) {
        AddWholeShare(pickup->ammoToAdd, percent);
        // A pickup that took bullets away could leave the player with fewer than none.
        pickup->ammoToAdd = std::max(pickup->ammoToAdd, 0);
    }
}

void LevelBalanceManager::ChangeBalance_EnemyDamage(float percent) const {
    for (const auto& gun : enemiesWeapon) AddWholeShare(gun->properties.damage, percent);
}

void LevelBalanceManager::ChangeBalance_EnemyHP(float percent) const {
    for (const auto& stats : enemiesStats) AddWholeShare(stats->maxHealth, percent);
}

void LevelBalanceManager::ChangeBalance_HealthPickups(float percent) const {
    for (const auto& pickup : healthPickups) AddWholeShare(pickup->healthToAdd, percent);
}

void LevelBalanceManager::ChangeBalance_PlayerSpeed(float percent) const {
    if (!ridigBodyWalker) return;
    // Speeds are small, so their share isn't cut: 4 at 10 percent becomes 4.4, where a whole share
    // would add nothing.
    ridigBodyWalker->walkSpeed += Share(ridigBodyWalker->walkSpeed, percent);
    ridigBodyWalker->sprintSpeed += Share(ridigBodyWalker->sprintSpeed, percent);
}

}  // namespace quarry
