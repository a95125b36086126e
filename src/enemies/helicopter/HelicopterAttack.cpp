/*
 * Runs a helicopter's turret during an attack. `StartAttackingMode` starts an endless routine of
 * salvos, and until `StopAttackingMode` each frame turns the body, looks for the player and
 * pitches the gun. The salvos do not wait for that look: each shot casts its own ray from the
 * muzzle. When something hides the player, a countdown starts that ends in a change to the search.
 */
#include "enemies/helicopter/HelicopterAttack.h"

#include "enemies/helicopter/HelicopterChase.h"
#include "enemies/helicopter/HelicopterMovement.h"
#include "enemies/helicopter/HelicopterSoundManager.h"
#include "enemies/helicopter/HelicopterStatesController.h"
#include "enemies/vehicle/BulletPooling.h"
#include "enemies/vehicle/FlyerTilts.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kTurnRate = 10;

}  // namespace

REFLECT(HelicopterAttack,
        CONFIGURED(layerMask, turretPointTransform, turretGunTransform, bulletInstantiationTransform, ghostObject,
                   minimumTurretRotation, maximumTurretRotation, heightOffset, inaccuracyDegree, rateBetweenBullets,
                   rateBetweenShots),
        WITHIN(numberOfBulletsPerShot, 0, 80), CONFIGURED(secondsToStartSearching), STATE(checkForPlayerInSight),
        OPERATIONS(StartAttackingMode, StopAttackingMode));

void HelicopterAttack::OnStart() {
    // Asks the method and not the field, which `HelicopterChase` may not have filled yet if it
    // starts later.
    playerTransform_ = Get<HelicopterChase>()->GetPlayerTransform();
    attackDistance_ = Get<HelicopterStatesController>()->chaseDistance;
}

void HelicopterAttack::StartAttackingMode() {
    checkForPlayerInSight = true;
    Get<HelicopterMovement>()->GoDownToAttack();
    Get<HelicopterAnimations>()->StartFrontTilt();
    salvos_ = Start(StartShooting());
}

void HelicopterAttack::StopAttackingMode() {
    checkForPlayerInSight = false;
    Get<HelicopterMovement>()->GoUpAgain();
    Get<HelicopterAnimations>()->StopTilts();
    // The salvo under way is a routine of its own, so stopping the outer loop alone would let it
    // fire on.
    salvos_.Stop();
    salvo_.Stop();
}

std::optional<RaycastHit> HelicopterAttack::LookForPlayer(LayerMask layers) const {
    return Glance(*turretPointTransform, playerTransform_->Position(), attackDistance_, layers);
}

void HelicopterAttack::OnFrame() {
    if (!checkForPlayerInSight) return;
    EaseTowards(transform(), Flat(playerTransform_->Position() - transform().Position()), kTurnRate);

    const auto seen = LookForPlayer(layerMask);
    if (IsPlayer(seen)) {
        waitStarted_ = true;
        countdown_.Stop();
        RotateTurretAndShoot();
    } else if (seen && std::exchange(waitStarted_, false)) {
        countdown_ = Start(ChangeToSearchMode());
    }
}

void HelicopterAttack::RotateTurretAndShoot() const {
    const float pitch = GunDepression(transform().Position(), playerTransform_->Position(), heightOffset);
    // With limits of 5 and 30, a pitch of 42 becomes 30 and one of -3 becomes 5.
    turretGunTransform->SetLocalAngles({Clamp(pitch, minimumTurretRotation, maximumTurretRotation), 0, 0});
}

Routine HelicopterAttack::ChangeToSearchMode() {
    co_await WaitForSeconds(secondsToStartSearching);
    Get<HelicopterStatesController>()->FromAttackToSearch();
}

Routine HelicopterAttack::StartShooting() {
    for (;;) {
        salvo_ = Start(Shots());
        co_await WaitForSeconds(rateBetweenShots);
        // Cuts off a salvo that outlasts its slot. Ten bullets at 0.2 seconds take 2 of the 5
        // seconds, but 40 would need 8 and stop after about 25.
        salvo_.Stop();
    }
}

Routine HelicopterAttack::Shots() {
    // The count may have a fraction, which is rounded up: 2.5 gives three bullets.
    for (float fired = 0; fired < numberOfBulletsPerShot; ++fired) {
        Shoot();
        Get<HelicopterSoundManager>()->PlayShootingSound();
        co_await WaitForSeconds(rateBetweenBullets);
        Get<HelicopterSoundManager>()->StopFxSound();
    }
}

/// Only a shot that is on target leaves the gun; the others are just heard.
void HelicopterAttack::Shoot() const {
    Transform& muzzle = *bulletInstantiationTransform;
    // Must come before the ray, which runs along the muzzle's new direction.
    AimMuzzle(muzzle, transform().Position(), playerTransform_->Position(), inaccuracyDegree, ghostObject);
    if (IsPlayer(Physics::Raycast(muzzle.Position(), muzzle.Forward(), attackDistance_, layerMask))) {
        Get<BulletPooling>()->FireBullet(muzzle);
    }
}

}  // namespace quarry
