/*
 * Switches the walker between standing, crouching, lying and leaning, and sizes its capsule to
 * match. The input methods only change flags and the camera's damping time, after testing for room
 * where the body must rise. Fitting the capsule then reads those flags, and the eye-height check
 * restores the quick damping once the camera has nearly risen. Crouching and lying exclude each
 * other, so whichever method sets one clears the other.
 */
#include "engine/physics/Physics.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"

namespace quarry {
namespace {

/// Seconds that the camera takes to drop, to come up from a crouch, and to come up from the ground.
constexpr float kDropSeconds = 0.1f;
constexpr float kUncrouchSeconds = 0.2f;
constexpr float kGetUpSeconds = 0.25f;

/// Keeps the floor itself out of the tests for room.
constexpr float kFloorGap = 0.1f;
constexpr float kRisenShare = 0.95f;
constexpr float kLeanSeconds = 0.1f;

/// The body first has to come to rest where the level put it.
bool Settled() {
    return Time::SinceSceneLoad() > 0.5f;
}

}  // namespace

// Tests a capsule that stands on the present feet, whatever the present posture. For a height of 2
// and a radius of 0.5, the end centres lie 0.6 and 1.5 above the feet.
bool FPSRigidBodyWalker::HasRoom(float height) const {
    const float radius = capsule_->Radius();
    const Vec3 bottom = Flat(position()) + kUp * (FeetHeight() + radius + kFloorGap);
    const Vec3 top = bottom + kUp * (height - kFloorGap - 2 * radius);
    return Physics::OverlapCapsule(bottom, top, radius * 0.9f, clipMask).empty();
}

bool FPSRigidBodyWalker::HasRoomToRise() const {
    const float radius = capsule_->Radius();
    const float reach = standingCapsuleHeight_ / 2 - radius;
    // This assumes a capsule of crouching height: growing from 1.25 to 2 with the feet in place
    // would lift the middle by 0.375.
    const Vec3 middle = position() + kUp * (standingCapsuleHeight_ / 2 - crouchingCapsuleHeight_ / 2);
    const Vec3 bottom = middle - kUp * reach + kUp * kFloorGap;
    return Physics::OverlapCapsule(bottom, middle + kUp * reach, radius, clipMask, Triggers::Ignore).empty();
}

void FPSRigidBodyWalker::UpdateCrouch() {
    if (input_->crouchHold && !swimming && !climbing) {
        // The latch allows one toggle for each hold; without it the posture would flip every
        // frame.
        if (!std::exchange(crouchState, true)) ToggleCrouch();
        return;
    }
    crouchState = false;
    // Letting go of the button raises the body only if the crouch has to be held, and a low
    // ceiling delays that until there is room.
    if (crouched && MustStand() && HasRoom(standingCapsuleHeight_)) {
        crouched = false;
        camDampSpeed = kUncrouchSeconds;
    }
}

void FPSRigidBodyWalker::ToggleCrouch() {
    if (crouched) {
        if (!HasRoomToRise()) return;
        crouched = false;
        camDampSpeed = kUncrouchSeconds;
        return;
    }
    // Going from lying to crouching raises the body, so it needs room; going down from standing
    // does not.
    if (prone && !HasRoom(crouchingCapsuleHeight_)) return;

    // The damping time depends on the old posture, so it is chosen before the prone flag is
    // cleared.
    camDampSpeed = prone ? kGetUpSeconds : kDropSeconds;
    if (prone) crouchRisen = false;
    crouched = true;
    prone = sprintActive = false;
}

void FPSRigidBodyWalker::UpdateProne() {
    const bool held = input_->proneHold && !swimming && !climbing;
    // True only in the first frame of a hold. The exchange stands on the left so that a release is
    // stored too; behind the test for holding it would be skipped.
    const bool pressed = !std::exchange(proneState_, held) && held;
    if (pressed) crouchRisen = proneRisen = false;

    // A new press lies down or gets up by turns. Releasing also gets up if lying has to be held,
    // and without room the body stays down until a later frame finds some.
    if (pressed && !prone) {
        prone = true;
        crouched = sprintActive = false;
        camDampSpeed = kDropSeconds;
    } else if (prone && (pressed || (!held && MustStand())) && HasRoom(standingCapsuleHeight_)) {
        prone = false;
        camDampSpeed = kGetUpSeconds;
    }
}

void FPSRigidBodyWalker::StandUpOnJump() {
    if (!input_->jumpHold || !(crouched || prone) || !HasRoom(standingCapsuleHeight_)) return;
    camDampSpeed = prone ? kGetUpSeconds : kUncrouchSeconds;
    crouched = prone = false;
    landStartTime = Time::Now();  // so that this press is not a jump as well
}

void FPSRigidBodyWalker::TrackEyeHeight() {
    const float eyeHeight = CameraObj->transform().Position().y - transform().Position().y;
    // At a standing camera height of 1, the camera counts as risen above 0.95; waiting for the
    // exact height could take very long with damped motion.
    if (eyeHeight > standingCamHeight * kRisenShare) {
        camDampSpeed = kDropSeconds;
        if (!prone) proneRisen = true;
    }
    if (eyeHeight > crouchingCamHeight * kRisenShare && !crouchRisen) {
        camDampSpeed = kDropSeconds;
        crouchRisen = true;
    }
}

void FPSRigidBodyWalker::FitCapsule() {
    if (!Settled()) return;
    float height = standingCapsuleHeight_;
    midPos = standingCamHeight;
    // A dead player takes the prone size, whatever the flags say.
    if (prone || !player_->Alive()) {
        height = crouchingCapsuleHeight_ / 1.15f;
        midPos = proneCamHeight;
    } else if (crouched) {
        height = crouchingCapsuleHeight_;
        midPos = crouchingCamHeight;
    }

    // The capsule grows about its middle, which would sink the feet into the floor.
    const float growth = height - capsule_->Height();
    // Growing from 1.25 to 2 lifts the middle by 0.375. Shrinking needs no lift, because the body
    // can drop to the floor.
    if (growth > 0) body_->MovePosition(position() + kUp * (growth / 2));
    capsule_->SetHeight(height);
}

void FPSRigidBodyWalker::Lean() {
    if (!allowLeaning) return;
    leanAmt = LeanTarget();
    leanPos = SmoothDamp(leanPos, leanAmt, leanVel_, kLeanSeconds, Time::Delta());

    const bool leaning = std::abs(leanAmt) > 0.1f;
    leanCol_->SetEnabled(leaning);
    leanCol_->SetHeight(crouched ? 0.75f : 1.5f);
    // Half the difference in height lines up the tops of the two capsules: heights of 2 and 1.5
    // give an offset of 0.25.
    leanObj->transform().SetLocalPosition({leaning ? leanPos : 0, (capsule_->Height() - leanCol_->Height()) / 2, 0});
}

float FPSRigidBodyWalker::LeanTarget() const {
    // Both buttons together cancel out, just like neither.
    if (input_->leanLeftHold == input_->leanRightHold) return 0;
    if (!Settled() || player_->hitPoints <= 0 || sprintActive || prone) return 0;

    const float side = input_->leanRightHold ? 1 : -1;
    const float radius = capsule_->Radius();
    const Vec3 waist = position() + kUp * (crouched ? 0 : radius);
    const Vec3 head = position() + kUp * (capsule_->Height() / 2 - radius);
    const Vec3 sideways = body_->Rotation() * kRight * side;
    const auto wall =
        Physics::CapsuleCast(waist, head, radius * 0.8f, sideways, leanDistance_, clipMask, Triggers::Ignore);
    // A wall anywhere within the full distance forbids the lean altogether; it is not shortened to
    // fit.
    return wall ? 0 : side * leanDistance_;
}

}  // namespace quarry
