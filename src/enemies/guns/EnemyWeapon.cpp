/*
 * Fires the shots of an `Enemy`'s gun, each at a freshly drawn point near the target, as an arrow
 * or as a line traced at once. The result of `Shoot` tells `EnemyGun` whether to count the shot
 * and flash.
 */
#include "enemies/guns/EnemyWeapon.h"

#include "core/Layers.h"
#include "enemies/guns/ArrowProjectile.h"
#include "enemies/roamer/Enemy.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "level/DynamicDifficultyManager.h"

namespace quarry {

REFLECT(EnemyWeapon, BASE(BaseEnemyWeapon), STATE(currentDamage));

void EnemyWeapon::OnStart() {
    // Kept apart from `properties.damage`, so the configured value stays unscaled.
    currentDamage = DynamicDifficultyManager::Scaled(properties.damage);
}

bool EnemyWeapon::Shoot() {
    const Handle<Transform> target = dependencies.enemy->target;
    if (!target) return false;

    const float damage = RollDamage(currentDamage);
    const FloatRange& error = properties.inaccuracy;
    const Vec3 aimPoint = target->Position() + Vec3{error.Get(), error.Get(), error.Get()};
    // A template that is no arrow makes this false, so there is neither sound nor a counted shot.
    const bool fired = dependencies.arrow ? ArrowProjectile::Loose(dependencies.arrow, transform(), damage, aimPoint)
                                          : ShootLine(aimPoint, damage);
    if (fired) audio.PlayFire();
    return fired;
}

bool EnemyWeapon::ShootLine(Vec3 aimPoint, float damage) const {
    const Vec3 eye = dependencies.enemy->eyePointPosition();
    const auto hit = Physics::Linecast(eye, aimPoint, Mask::EnemyShots);
    if (!hit) return false;

    Push(*hit, aimPoint - eye);
    Deliver(hit->object(), damage);
    return true;
}

}  // namespace quarry
