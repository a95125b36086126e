/*
 * Turns a tank's turret, pitches its barrel and fires when a ray along the barrel meets the
 * player. IsAiming swivels the head and runs its sound; FireProjectile aims the muzzle, casts the
 * ray and starts either a shot or the countdown to a search. `shoot` and `isPlayerLost` carry the
 * state between calls, so that neither a second shot nor a second countdown starts while one is
 * running.
 */
#include "enemies/tank/AttackController.h"

#include "core/Layers.h"
#include "enemies/tank/TankAIController.h"
#include "enemies/tank/TankIdle.h"
#include "enemies/tank/TankStateController.h"
#include "enemies/tank/proyectileController.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr std::string_view kLostCountdown = "IsLostCount";
// Leaving out the Boundaries layer lets the rays pass through it, so it neither blocks the muzzle
// nor hides the player.
constexpr LayerMask kSeen = Physics::kDefaultLayers & ~LayerMask::Of({Layer::Boundaries});
/// The room that the muzzle needs on each side.
constexpr float kClearance = 2;
/// Degrees above level.
constexpr float kLowestPitch = -5, kHighestPitch = 60;

}  // namespace

REFLECT(AttackController, CONFIGURED(fireRate, aiming), AMOUNTS(damage),
        CONFIGURED(bulletSpeed, fireRange, attackRange, inaccuracyXYDegree, inaccuracyZDegree, isLostTime,
                   playerHeightOffset, head, spawnPoint, barrel, proyectile, barrelAnim, tankAnim, fireParticle,
                   dustParticle, GhostObject, GhostObject2),
        STATE(shoot, isPlayerLost), OPERATIONS(StopTurretSound, SetLostFalse, ReturnToIdle));

void AttackController::OnCreate() {
    fireParticle->SetActive(false);
    dustParticle->SetActive(false);

    const auto& sounds = Get<TankAIController>()->audioFX;
    turretSound_ = head->Get<AudioSource>();
    turretSound_->clip = sounds[TankAIController::TurretTurning];
    turretSound_->loop = true;
    shootSound_ = spawnPoint->Get<AudioSource>();
    shootSound_->clip = sounds[TankAIController::Shot];
    shootSound_->loop = false;
}

void AttackController::IsAiming(Vec3 player) const {
    const bool firing = Get<TankStateController>()->myAIState == TankStateController::AIStates::_Firing;
    if (firing && IsMuzzleObstructed()) return Get<TankIdle>()->IsNotAiming();

    SwivelTowards(*head, player - barrel->Position(), aiming);
    if (!turretSound_->IsPlaying()) turretSound_->Play();
}

bool AttackController::IsMuzzleObstructed() const {
    auto hit = Physics::Raycast(spawnPoint->Position(), -spawnPoint->Right(), kClearance, kSeen);
    if (!hit) hit = Physics::Raycast(spawnPoint->Position(), spawnPoint->Right(), kClearance, kSeen);
    return hit && hit->object().Tag() != Tag::Enemy;
}

void AttackController::FireProjectile(Vec3 player) {
    AimMuzzle(*spawnPoint, transform().Position(), player, inaccuracyXYDegree, GhostObject);
    PitchBarrel(player);

    const auto hit = Physics::Raycast(spawnPoint->Position(), barrel->Forward(), 2 * fireRange, kSeen);
    // With nothing in reach, neither the loading nor the countdown changes.
    if (!hit) return;
    // Noted whenever the ray hits something, the player or not, so a search leads to the position
    // given most recently and not to where sight was lost.
    lastPlayerPos_ = player;

    if (IsPlayer(hit)) {
        Log::Info("Target looked...");
        StopTurretSound();
        if (std::exchange(shoot, false)) Start(WaitAndShoot());
        SetLostFalse();
    } else if (!std::exchange(isPlayerLost, true)) {
        Start(kLostCountdown, IsLostCount());
    }
}

void AttackController::PitchBarrel(Vec3 player) const {
    const float rise = player.y - playerHeightOffset;
    const float distance = Distance(player, transform().Position());
    // The rise is measured from a fixed height, so it can exceed the distance; the sign then
    // stands in, to keep the arcsine within its range. A rise of 10 at 20 units gives 0.5, hence
    // 30 degrees.
    const float sine = std::abs(rise) < distance ? rise / distance : Sign(rise);
    const float waver = Random().Real(-inaccuracyZDegree, inaccuracyZDegree);

    Vec3 angles = barrel->LocalAngles();
    // Negative because a raised barrel has a negative angle about its x axis. The waver comes
    // after the clamp, so it can pass the limits by up to inaccuracyZDegree.
    angles.x = -(Clamp(Degrees(std::asin(sine)), kLowestPitch, kHighestPitch) + waver);
    barrel->SetLocalAngles(angles);
}

Routine AttackController::WaitAndShoot() {
    shootSound_->Play();
    Log::Info("FiredBullet");

    const Handle<Object> shell = Spawn(proyectile, spawnPoint->Position(), spawnPoint->Rotation());
    shell->Get<Rigidbody>()->SetVelocity(spawnPoint->Forward() * bulletSpeed);
    shell->Get<proyectileController>()->damage = damage;

    barrelAnim->SetTrigger("Fire");
    tankAnim->SetTrigger("Fire");
    fireParticle->SetActive(true);
    dustParticle->SetActive(true);

    co_await WaitForSeconds(fireRate);
    shoot = true;
}

Routine AttackController::IsLostCount() {
    co_await WaitForSeconds(isLostTime);
    // The marker is placed before the state changes, so a search finds its goal ready.
    // `isPlayerLost` stays true, so no new countdown begins until SetLostFalse clears it.
    GhostObject2->SetPosition(lastPlayerPos_);
    TankStateController& states = *Get<TankStateController>();
    states.isSearching = true;
    states.myAIState = TankStateController::AIStates::_Searching;
}

Routine AttackController::ReturnToIdle() {
    co_await WaitForSeconds(3);
    Get<TankStateController>()->EndSearch();
}

void AttackController::StopTurretSound() const {
    turretSound_->Stop();
}

void AttackController::SetLostFalse() {
    isPlayerLost = false;
    Stop(kLostCountdown);
}

}  // namespace quarry
