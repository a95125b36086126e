#include "player/GunSway.h"

#include "engine/reflect/Reflect.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

constexpr float kRollSeconds = 0.075f;
constexpr float kRockChangeRate = 60;
/// The share of its lag by which the weapon really turns, and the most degrees that this may be.
constexpr float kLagShare = 0.12f;
constexpr float kGreatestLag = 2;
/// Degrees of roll for each unit of lean.
constexpr float kLeanRoll = 6;

}  // namespace

REFLECT(GunSway, CONFIGURED(playerObj, swayAmount, rollSwayAmount, dampSpeed, walkBobYawAmount, walkBobRollAmount,
                            sprintBobYawAmount, sprintBobRollAmount));

void GunSway::OnStart() {
    player_ = playerObj->Get<FPSPlayer>();
    rig_ = CameraKick::OnMainCamera();
    const Vec3 angles = rig_->transform().Angles();
    trailing_ = {angles.x, angles.y, angles.y};
}

void GunSway::OnLateFrame() {
    if (Time::Delta() <= 0 || !player_->WeaponBehaviorComponent) return;
    const Strength strength = CurrentStrength();
    const Vec3 lag = Lag();

    const auto swing = [&](float degrees) {
        return Clamp(degrees * strength.speed / Time::Delta(), -strength.limit, strength.limit);
    };
    player_->IronsightsComponent->side = swing(lag.y);
    player_->IronsightsComponent->raise = swing(-lag.x);

    // Aimed, the sights have to stay on the line of fire, so the weapon may only roll about it.
    const Vec2 turn = player_->zoomed ? Vec2(0) : ClampLength(Vec2(lag) * kLagShare, kGreatestLag);
    const float roll = Clamp(lag.z * strength.roll * 8, -3, 5) - kLeanRoll * player_->FPSWalkerComponent->leanPos;
    transform().SetRotation(rig_->transform().Rotation() * Euler(Vec3(turn, roll) + Rock()));
}

GunSway::Strength GunSway::CurrentStrength() const {
    const Weapon& weapon = *player_->WeaponBehaviorComponent;
    const auto scaled = [&](float limit, float speed, float roll, float factor) {
        return Strength{limit * swayAmount * factor, speed * swayAmount * factor, roll * rollSwayAmount * factor};
    };
    if (player_->FPSWalkerComponent->canRun) return scaled(0.02f, 0.000025f, 0, weapon.swayAmountUnzoomed);
    if (player_->zoomed && !player_->IronsightsComponent->reloading && !weapon.IsMelee()) {
        return scaled(0.025f, 0.0001f, 0.075f, weapon.swayAmountZoomed);
    }
    return scaled(0.035f, 0.00015f, 0.025f, weapon.swayAmountUnzoomed);
}

/// Lets the trailing angles catch up for one frame, and returns how far each is still from the camera's.
Vec3 GunSway::Lag() {
    const Vec3 angles = rig_->transform().Angles();
    const Vec3 target{angles.x, angles.y, angles.y};
    const Vec3 seconds{dampSpeed, dampSpeed, kRollSeconds};
    Vec3 lag;
    for (int axis = 0; axis < 3; ++axis) {
        trailing_[axis] =
            SmoothDampAngle(trailing_[axis], target[axis], trailingVelocity_[axis], seconds[axis], Time::Delta());
        lag[axis] = DeltaAngle(target[axis], trailing_[axis]);
    }
    return lag;
}

Vec3 GunSway::Rock() {
    const bool running = player_->FPSWalkerComponent->canRun;
    const float step = kRockChangeRate * Time::Delta();
    bobYaw_ = MoveTowards(bobYaw_, running ? 12 * Clamp01(sprintBobYawAmount) : -16 * Clamp01(walkBobYawAmount), step);
    bobRoll_ = MoveTowards(bobRoll_, 15 * Clamp01(running ? sprintBobRollAmount : walkBobRollAmount), step);
    return Vec3(0, bobYaw_, bobRoll_) * rig_->dampOriginX;
}

}  // namespace quarry
