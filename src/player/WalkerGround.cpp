/*
 * Decides what the walker stands on and moves it vertically: jumps, landings, falls, gravity and
 * rides on platforms. The probes and collision callbacks record footing and steepness, which the
 * jump rules then read. Landing from a jump and ending a fall are tracked apart, the first by the
 * jump flag and the second by heights, but both play the same landing effects.
 */
#include "core/Layers.h"
#include "engine/physics/Physics.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/InputControl.h"
#include "player/WorldRecenter.h"

namespace quarry {
namespace {

/// The ground probe still finds the ground for this long after a jump.
constexpr float kTakeOffSeconds = 0.05f;
/// Shorter falls end without a thud.
constexpr float kHeavyFall = 2;
constexpr float kSteepestPlatform = 70;
/// How far up a steep slope the body gets before it slides back.
constexpr float kSteepRise = 0.2f;

void PlayCameraClip(std::string_view clip) {
    if (const auto rig = CameraKick::OnMainCamera()) rig->Kick(clip, 0.35f);
}

}  // namespace

float FPSRigidBodyWalker::FeetHeight() const {
    return position().y - capsule_->Height() / 2;
}

// A jump sets the jumping flag, and the first grounded update after the take-off delay clears it,
// restores the double jump and returns, so landing and leaping never share an update.
void FPSRigidBodyWalker::UpdateJump() {
    if (!grounded) {
        // Needing the jumping flag keeps the air jump from a body that merely walked off a ledge.
        if (candoublejump && doublejumping_ && jumping && input_->jumpPress) {
            doublejumping_ = false;
            Leap(doublejumpSpeed);
        }
        return;
    }
    if (jumping && Time::Now() > jumpTimer_ + kTakeOffSeconds) {
        PlayLanding();
        jumpBtn = jumping = false;
        doublejumping_ = true;
        return;
    }

    // The landing time also moves when the player stands up by the jump button, so this delay
    // covers that press too.
    if (Time::Now() <= landStartTime + antiBunnyHopFactor) return;
    if (input_->jumpPress && MayJump()) {
        jumpTimer_ = Time::Now();
        jumping = true;
        Leap(jumpSpeed);
    }
    // Landing clears this flag and only a released button sets it again, so holding the button
    // does not repeat the jump.
    if (!input_->jumpHold) jumpBtn = true;
}

bool FPSRigidBodyWalker::MayJump() const {
    const bool footing = !belowWater && canWaterJump && !climbing && (!rayTooSteep_ || inWater);
    return jumpBtn && footing && InControl() && !player_->zoomed && !crouched && !prone;
}

void FPSRigidBodyWalker::Leap(float height) {
    player_->Say(player_->jumpfx);
    PlayCameraClip("CameraJump");
    // Speed comes from height as the root of 2 × height × gravity: 1.25 units at a gravity of 10
    // need a speed of 5. It replaces the old vertical speed, so a double jump in mid-fall gets its
    // full height. The floor of zero keeps the root defined.
    body_->SetVelocity(Flat(velocity_) + kUp * std::sqrt(std::max(2 * height * gravity, 0.f)));
}

void FPSRigidBodyWalker::PlayLanding() {
    if (!inWater) player_->Say(landfx_);
    PlayCameraClip("CameraLand");
}

void FPSRigidBodyWalker::TrackFall() {
    // Only the first call of a fall stores its time and level; later calls just measure from them.
    if (!std::exchange(falling_, true)) {
        airTime = Time::Now();
        fallStartLevel_ = position().y;
    }
    fallingDistance = fallStartLevel_ - position().y;
}

void FPSRigidBodyWalker::EndFall() {
    // Repeated calls while standing stop here, so the landing time marks the real landing.
    if (!std::exchange(falling_, false)) return;
    fallingDistance = 0;
    landStartTime = Time::Now();

    const float drop = fallStartLevel_ - position().y;
    if (drop > kHeavyFall) PlayLanding();
    if (drop > fallDamageThreshold && !inWater) CalculateFallingDamage(drop);
}

void FPSRigidBodyWalker::CalculateFallingDamage(float fallDistance) {
    if (fallDamageMultiplier > 0) player_->ApplyDamage(TruncateToInt(fallDamageMultiplier * fallDistance));
}

Handle<Collider> FPSRigidBodyWalker::GroundBelow() const {
    const float radius = capsule_->Radius();
    // The cast starts at the body's middle and is slightly thin, to avoid catching walls at its
    // sides. For a height of 2 and a radius of 0.5, the upper centre lies 0.375 above the middle.
    const Vec3 chest = position() + kUp * (capsule_->Height() / 2 - radius * 1.25f);
    const auto hit =
        Physics::CapsuleCast(position(), chest, radius * 0.9f, kDown, capsuleCastHeight_, clipMask, Triggers::Ignore);
    return hit ? hit->collider : nullptr;
}

void FPSRigidBodyWalker::ProbeGround() {
    const Handle<Collider> ground = GroundBelow();
    grounded = ground || climbing || swimming;

    AssetPtr<AudioClip> sound;
    if (climbing) sound = footsteps_->LandingOn(Tag::Dirt);
    // Real ground comes second so that its sound replaces the climbing one; when neither applies,
    // the previous landing sound stays.
    if (ground && !inWater && !swimming) sound = footsteps_->LandingOn(ground->object().Tag());
    if (sound) landfx_ = sound;
}

void FPSRigidBodyWalker::ProbeSlope() {
    const auto hit = Physics::Raycast(position(), kDown, rayCastHeight_, clipMask, Triggers::Ignore);
    // A miss keeps the last steepness and material.
    if (!hit) return;
    rayTooSteep_ = Angle(hit->normal, kUp) > slopeLimit && !inWater;
    footsteps_->materialType = hit->object().Tag();
}

void FPSRigidBodyWalker::ApplyVerticalForces() {
    body_->SetUseGravity(!climbing && !swimming);
    if (climbing) return;
    if (swimming) {
        Float();
    } else {
        // This pull is added to the engine's own gravity, which was switched on above.
        body_->AddForce(kDown * static_cast<float>(gravity), ForceMode::Acceleration);
    }
}

void FPSRigidBodyWalker::OnCollisionStay(const Collision& collision) {
    const float feet = FeetHeight();
    for (const ContactPoint& contact : collision.contacts) {
        // Contacts a full radius or more above the feet are walls or ceilings to the walker, not
        // footing.
        if (contact.point.y >= feet + capsule_->Radius()) continue;

        const float steepness = Angle(contact.normal, kUp);
        if (collision.object().Layer() == Layer::MovingPlatforms && steepness < kSteepestPlatform && !parentState_) {
            parentState_ = true;
            Board(collision.transform());
        }
        lowpos_ = std::min(lowpos_, contact.point.y);
        // The lowest contact is kept across calls until a collision exit resets it. With the feet
        // at 1.5 and a lowest contact of 1.2, the body has risen more than 0.2, so a steep slope
        // now counts as too steep.
        capsuleTooSteep_ = steepness > slopeLimit && !inWater && lowpos_ < feet - kSteepRise;
    }
}

void FPSRigidBodyWalker::OnCollisionExit(const Collision& collision) {
    if (collision.collider && platform_.Find() == &collision.transform()) LeavePlatform();
    // A platform still underfoot, or water still about the body, says so again in the next step.
    parentState_ = inWater = false;
    // A body that is driven at a steep slope skips up it, and no skip may wipe out the height that it has gained.
    if (rayTooSteep_) return;
    capsuleTooSteep_ = false;
    lowpos_ = position().y;
}

void FPSRigidBodyWalker::Board(Transform& platform) {
    // Contacts with the same platform arrive again after the parent flag is cleared, and must not
    // set the parent anew.
    if (platform_.Find() == &platform) return;
    platform_ = &platform;
    transform().SetParent(platform_);
}

void FPSRigidBodyWalker::LeavePlatform() {
    parentState_ = false;
    // Without a platform the parent stays untouched; otherwise the body returns to its main
    // object, or to no parent if the template root was dissolved.
    if (!std::exchange(platform_, nullptr)) return;
    const bool rootless = !mainObj || Get<WorldRecenter>()->removePrefabRoot;
    transform().SetParent(rootless ? nullptr : &mainObj->transform());
    transform().SetLocalScale(kOne);
}

}  // namespace quarry
