#pragma once

#include "enemies/guns/BaseEnemyWeapon.h"

namespace quarry {

/// Shoots from its enemy's eye to a point near the target. A shot that meets nothing on the way does not count.
class EnemyWeapon : public BaseEnemyWeapon {
public:
    /// The damage as the difficulty had it when the gun started.
    float currentDamage = 0;

private:
    void OnStart() override;
    bool Shoot() override;

    bool ShootLine(Vec3 aimPoint, float damage) const;
};

}  // namespace quarry
