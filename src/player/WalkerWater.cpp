/*
 * Moves the walker vertically on ladders and in water, and makes it drown when it stays under too
 * long. Looking up or down while moving forward sets the climbing or swimming speed, whereas
 * floating adds the slow sinking and paddling. Breath is timed from the start of the dive,
 * independently of the movement.
 */
#include "engine/physics/Physics.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/SmoothMouseLook.h"

namespace quarry {
namespace {

/// Degrees of looking up at which a climber or a swimmer rises at full speed.
constexpr float kFullPitch = 48;
/// Looking down by more than these ends a dive at the bottom, and begins one at the surface.
constexpr float kBottomPitch = -15;
constexpr float kDivePitch = -55;

constexpr float kPlungeSeconds = 0.2f;
constexpr float kPlungeSpeed = 6;
constexpr float kPaddleSpeed = 3;
constexpr float kSinkSpeed = 0.2f;
constexpr float kPaddleAcceleration = 4;

constexpr float kDrownInterval = 1.75f;

}  // namespace

void FPSRigidBodyWalker::PullUp(float velocityChange) {
    body_->AddForce(kUp * velocityChange, ForceMode::VelocityChange);
    // The pull is remembered for one climbing step, which would otherwise overwrite the speed just
    // added.
    pulledUp_ = climbing = noClimbingSfx = grounded = true;
    inputY = 1;
    jumpBtn = false;
}

void FPSRigidBodyWalker::ClimbOrSwim() {
    const bool pulled = std::exchange(pulledUp_, false);
    if (!(climbing || swimming) || jumping) return;
    const float rise = input_->moveY > 0.1f ? StrokeSpeed() : 0;
    // After a pull the greater speed wins, so the climb cannot slow the lift.
    body_->SetVelocity(Flat(velocity_) + kUp * (pulled ? std::max(rise, velocity_.y) : rise));
}

float FPSRigidBodyWalker::StrokeSpeed() const {
    const float pitch = look_->inputY;
    // At a climbing speed of 4, a pitch of 24 gives 4 × 24 / 48 + 1 = 3, and a level look still
    // rises at 1.
    if (climbing) return Clamp(climbSpeed * pitch / kFullPitch + 1, -climbSpeed, climbSpeed);
    // Under water a steep downward look stops counting once the ground is near; at the surface
    // only a look below -55 starts a dive.
    const bool follows = belowWater ? pitch > kBottomPitch || !GroundBelow() : pitch < kDivePitch;
    return follows ? swimSpeed * pitch / kFullPitch + 1 : 0;
}

void FPSRigidBodyWalker::Float() {
    // Just after entering the water, paddling is suspended, and a body that fell in over deep
    // water is pushed further down.
    if (Time::Now() < swimStartTime + kPlungeSeconds) {
        const bool fellIn = Time::Now() < landStartTime + 0.3f && !GroundBelow();
        if (fellIn) body_->AddForce(kDown * kPlungeSpeed, ForceMode::VelocityChange);
        return;
    }

    float target = belowWater ? -kSinkSpeed : 0;
    if (input_->jumpHold) {
        target = belowWater ? kPaddleSpeed : 0;
        if (belowWater && holdingBreath) canWaterJump = false;
    } else {
        if (input_->crouchHold) target = -kPaddleSpeed;
        if (!belowWater) canWaterJump = true;
    }
    // A target of zero stops the stroke at once; other targets are approached gradually.
    swimmingVerticalSpeed_ =
        target == 0 ? 0 : MoveTowards(swimmingVerticalSpeed_, target, kPaddleAcceleration * Time::Delta());
    body_->AddForce(kUp * swimmingVerticalSpeed_, ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::Breathe() {
    if (!holdingBreath) {
        if (std::exchange(drowning, false)) player_->Say(player_->gasp, 0.75f);
        return;
    }
    const float underwater = Time::Now() - diveStartTime;
    // With 15 seconds of breath, drowning is flagged after 10, and damage starts after 15 and
    // repeats every 1.75 seconds.
    if (underwater > holdBreathDuration / 1.5f) drowning = true;
    if (underwater > holdBreathDuration && Time::Now() > drownStartTime_) {
        player_->ApplyDamage(TruncateToInt(drownDamage));
        drownStartTime_ = Time::Now() + kDrownInterval;
    }
}

}  // namespace quarry
