#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class AmmoPickupC17;
class EnemyWeapon;
class FPSRigidBodyWalker;
class HealthPickup;
class Stats;

/// Applies the level's percentages from `BalanceCentral`, once. It starts before the enemies, who take their health
/// and damage from what it has changed.
class LevelBalanceManager : public Behaviour {
public:
    /// Fills the fields below through `FindParents` when it starts.
    bool findAtStart = false;
    std::vector<Handle<AmmoPickupC17>> ammoPickupsC17;
    std::vector<Handle<EnemyWeapon>> enemiesWeapon;
    std::vector<Handle<Stats>> enemiesStats;
    std::vector<Handle<HealthPickup>> healthPickups;
    Handle<FPSRigidBodyWalker> ridigBodyWalker;

    /// Takes what is active below "Ammo Pickups", "Enemies", "Health Pickups" and "FPS Player".
    void FindParents();

private:
    void OnStart() override;

    void ChangeBalance_AmmoPickups(float percent) const;
    void ChangeBalance_EnemyDamage(float percent) const;
    void ChangeBalance_EnemyHP(float percent) const;
    void ChangeBalance_HealthPickups(float percent) const;
    void ChangeBalance_PlayerSpeed(float percent) const;
};

}  // namespace quarry
