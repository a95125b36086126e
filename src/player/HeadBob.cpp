/*
 * Runs a sine wave while the walker moves on the ground, and smooths it into camera offsets on the
 * `CameraKick` rig. One bob writes the sideways offset, the other the height and the nod. Both
 * move their wave on through `Advance` before they read it, and in the vertical one each full turn
 * of the wave asks for a footstep. Frames in which no time passes are skipped.
 */
#include "player/HeadBob.h"

#include "engine/reflect/Reflect.h"
#include "player/CameraKick.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/Ironsights.h"

namespace quarry {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kSmoothSeconds = 0.1f;

}  // namespace

REFLECT(HeadBob, STATE(bobbingSpeed, bobbingAmount, waveslice, translateChange));
REFLECT(HorizontalBob, BASE(HeadBob));
REFLECT(VerticalBob, BASE(HeadBob));

void HeadBob::OnStart() {
    walker_ = Get<FPSRigidBodyWalker>();
    rig_ = walker_->CameraObj->GetInChildren<CameraKick>();
}

bool HeadBob::Walking() const {
    return walker_->moving && walker_->grounded;
}

float HeadBob::Effort() const {
    return Clamp01(std::abs(walker_->inputX) + std::abs(walker_->inputY));
}

bool HeadBob::Advance() {
    // Restarting from 0 makes the sine, and so the offset, 0 while the player stands.
    if (!Walking()) timer_ = 0;
    waveslice = std::sin(timer_);
    translateChange = waveslice * bobbingAmount * Effort();
    if (!Walking()) return false;

    timer_ += std::max(std::abs(walker_->inputX), std::abs(walker_->inputY)) * bobbingSpeed * Time::Delta();
    if (timer_ <= kTurn) return false;
    // Keeps the overshoot, so that steps do not drift at low frame rates: 6.40 goes on from about
    // 0.12.
    timer_ -= kTurn;
    return true;
}

float HeadBob::Damp(float target, float seconds) {
    return dampOrg_ = SmoothDamp(dampOrg_, target, dampVelocity_, seconds, Time::Delta());
}

void HorizontalBob::OnFrame() {
    if (Time::Delta() <= 0) return;
    Advance();
    rig_->dampOriginX = Damp(translateChange, kSmoothSeconds);
}

void VerticalBob::OnStart() {
    HeadBob::OnStart();
    // Otherwise the damping would start from 0 and the head would glide up to its height.
    dampOrg_ = walker_->midPos;
}

void VerticalBob::OnFrame() {
    if (Time::Delta() <= 0) return;
    // `Advance` stands first in the condition so that the wave still moves when climbing sounds
    // are off.
    if (Advance() && !walker_->noClimbingSfx) Get<Footsteps>()->FootstepSfx();
    rig_->dampOriginY = Damp(walker_->midPos + (Walking() ? translateChange : Breath()), walker_->camDampSpeed);
    rig_->bobAngles = SmoothDamp(rig_->bobAngles, Nod(), nodVelocity_, kSmoothSeconds, Time::Delta());
}

Vec3 VerticalBob::Nod() {
    if (!Walking()) {
        timerRoll_ = 0;
        return kZero;
    }
    // The head rolls to one side and back over two steps.
    const float rollWave = std::sin(timerRoll_);
    // Half the rate of the step wave at full stick, hence one roll for two steps.
    timerRoll_ = Repeat(timerRoll_ + bobbingSpeed / 2 * Time::Delta(), kTurn);
    const Vec3 rates{waveslice * pitchingAmount * Effort(), rollWave * yawingAmount,
                     rollWave * rollingAmount * Effort()};
    // A rate of 0.5 in a frame of 0.02 seconds gives 1 degree.
    return rates * (Time::Delta() * 100);
}

float VerticalBob::Breath() const {
    const Ironsights& sights = *Get<Ironsights>();
    if (walker_->swimming) return sights.cameraSwimBob ? std::sin(Time::Now() * 1.65f) * 0.08f : 0;
    return sights.cameraIdleBob ? std::sin(Time::Now() * 1.25f) * 0.015f : 0;
}

}  // namespace quarry
