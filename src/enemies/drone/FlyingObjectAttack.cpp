/*
 * Answers whether the player can be seen or shot at, and fires one bullet per call, while
 * FlyingObjectStatesController times the salvos. Hovering shots are aimed at the player, and those
 * of the figure-eight leave at a fixed pitch.
 */
#include "enemies/drone/FlyingObjectAttack.h"

#include "enemies/vehicle/BulletPooling.h"
#include "enemies/vehicle/FlyerTilts.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(DroneAttack, Hover, Eight);
REFLECT(FlyingObjectAttack,
        CONFIGURED(listenerRange, attackRange, rangeToSearch, turrenGunTransform, bulletInstantiationTransform,
                   ghostObject, layerMask, heightOffset, minmumTurretRotation, maximumTurretRotation, turretAngles,
                   inaccuracyDegree),
        WITHIN(numberOfBulletsPerFire, 0, 48), CONFIGURED(fireRate, bulletRate),
        WITHIN(numberOfBulletsPerFireForEight, 0, 80), CONFIGURED(fireRateForEight, bulletRateForEight),
        OPERATIONS(Shoot, Shoot2));

bool FlyingObjectAttack::IsInSight(Vec3 player) const {
    return IsPlayer(Glance(*turrenGunTransform, player, listenerRange, layerMask));
}

bool FlyingObjectAttack::AimToPlayer(Vec3 player) const {
    // The whole drone leans forward while it attacks.
    const float lean = Get<FlyingObjectAnimations>()->frontTiltDegrees;
    // The gun hangs on the leaning body, so for a player 30 degrees below and a lean of 20 it
    // needs only 10 of its own.
    const float pitch = GunDepression(transform().Position(), player, heightOffset) - lean;
    turrenGunTransform->SetLocalAngles({Clamp(pitch, minmumTurretRotation, maximumTurretRotation), 0, 0});

    const Vec3 gun = turrenGunTransform->Position();
    // Runs straight to the player, not along the barrel, so the line can be clear while the pitch
    // is held at a limit.
    const auto hit = Physics::Raycast(gun, player - gun, attackRange, layerMask);
    if (hit) Log::Info("RAYCAST TAG: {}", hit->object().Tag());
    return IsPlayer(hit);
}

void FlyingObjectAttack::Shoot(Vec3 player) const {
    AimMuzzle(*bulletInstantiationTransform, transform().Position(), player, inaccuracyDegree, ghostObject);
    Get<BulletPooling>()->FireBullet(*bulletInstantiationTransform);
}

void FlyingObjectAttack::Shoot2() const {
    // Replaces the pitch that the last aiming left.
    turrenGunTransform->SetLocalAngles({turretAngles, 0, 0});
    Get<BulletPooling>()->FireBullet(*bulletInstantiationTransform);
}

}  // namespace quarry
