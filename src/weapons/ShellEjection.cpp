/*
 * Runs a spent shell from ejection to removal, as a physics body with a separate visible model.
 * `Eject` has to come first, since it stores the handles and times that the later steps read. The
 * physics step decides when the body leaves the gun and when it expires, while the frame step only
 * moves the model after it. Both objects are released and destroyed together, since after the ride
 * neither is a child of the other.
 */
#include "weapons/ShellEjection.h"

#include "core/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(ShellEjection, CONFIGURED(shellSounds));

namespace {

/// Seconds for which a shell rides with the gun: on firm ground, and on a moving platform.
constexpr float kRideTime = 0.35f;
constexpr float kCarriedRideTime = 0.5f;
/// The share of the gap to the body that the model closes in a second.
constexpr float kTrailRate = 64;
constexpr float kMaxSpin = 100;
constexpr float kLandingVolume = 0.75f;

}  // namespace

void ShellEjection::Eject(const Weapon& gun, PlayerWeapons& inventory, Transform& model) {
    inventory_ = inventory;
    walker_ = inventory.playerObj->Get<FPSRigidBodyWalker>();
    lerpShell_ = model;
    tempPos_ = transform().Position();
    startTime_ = Time::Now();
    shellRemovalTime_ = startTime_ + static_cast<float>(gun.shellDuration);

    Rigidbody& body = *Get<Rigidbody>();
    body.maxAngularVelocity = kMaxSpin;
    // A torque works for one step, so dividing by the step's length keeps the spin the same at any
    // rate: the factor is 1 at 0.01 s and 0.5 at 0.02 s.
    const float perStep = 1 / (Time::Step() * 100);
    const float tumble = Random().Real() < 0.5f ? -gun.shellRotateUp : gun.shellRotateUp;
    body.AddRelativeTorque(kUp * (Random().Real(0.1f, 0.175f) * gun.shellRotateSide * perStep));
    body.AddRelativeTorque(kRight * (Random().Real(0.4f, 0.6f) * tumble * perStep));
}

void ShellEjection::ReleaseAllOn(const Transform& gun) {
    for (const Handle<Transform>& child : gun.Children()) {
        if (const auto shell = child->Get<ShellEjection>()) shell->Release(kZero);
    }
}

void ShellEjection::OnFrame() {
    if (!lerpShell_) return;
    const float catchUp = Time::Delta() * kTrailRate;
    tempPos_ = Lerp(tempPos_, transform().Position(), catchUp);
    lerpShell_->SetPose(tempPos_, Slerp(lerpShell_->Rotation(), transform().Rotation(), catchUp));
}

void ShellEjection::OnPhysicsStep() {
    // Expiry comes before the parent check, so a shell is removed on time whether it still rides
    // or not.
    if (Time::Now() > shellRemovalTime_) return Remove();
    if (!transform().Parent()) return;

    const float age = Time::Now() - startTime_;
    const Vec3 playerVelocity = walker_->rigidbody()->Velocity();
    if (walker_->Riding()) {
        if (age > kCarriedRideTime) Release(playerVelocity);
    } else if (age > kRideTime || GunIsMovingAway()) {
        // Without a platform, the player's velocity is passed on only when neither `sprintActive`
        // nor `canRun` is set.
        Release(walker_->sprintActive || walker_->canRun ? kZero : Flat(playerVelocity));
    }
}

bool ShellEjection::GunIsMovingAway() const {
    const FPSRigidBodyWalker& walker = *walker_;
    return inventory_->switching || (walker.sprintActive && !walker.cancelSprint) ||
           (walker.prone && walker.moving && walker.grounded);
}

void ShellEjection::Release(Vec3 addedVelocity) {
    transform().SetParent(nullptr);
    if (lerpShell_) lerpShell_->SetParent(nullptr);
    Get<Rigidbody>()->AddForce(addedVelocity, ForceMode::VelocityChange);
}

void ShellEjection::OnCollisionEnter(const Collision& collision) {
    // Only the first contact makes a sound; later bounces are silent.
    if (!landed_ && !shellSounds.empty()) {
        PlayClipAtPoint(Random().Pick(shellSounds), transform().Position(), kLandingVolume);
    }
    landed_ = true;
    if (collision.object().Layer() == Layer::MovingPlatforms) Remove();
}

void ShellEjection::Remove() {
    if (lerpShell_) Destroy(lerpShell_->object());
    Destroy(object());
}

}  // namespace quarry
