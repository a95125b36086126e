/*
 * Moves the held weapon between raised, lowered and put away, and decides whether its pose lets it
 * fire. A single sprinting motion serves as the lowering motion for both sprints and switches: its
 * progress runs from 0, raised, to 1, lowered, and a negative speed brings the weapon back up.
 * UpdateCanShoot sets canShoot, which UpdateLowering then reads, so the lowering follows the
 * decision about firing.
 */
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/Weapon.h"

namespace quarry {

namespace {

/// The lowering motion during a switch.
constexpr float kSwitchSpeed = 1.5f;
constexpr float kSwitchFade = 0.00025f;

/// How far the weapon sinks out of view on a ladder.
constexpr float kFirearmClimbDrop = 0.4f;
constexpr float kMeleeClimbDrop = 1.4f;

/// A weapon that is taken out starts this far below the holder.
constexpr float kDrawDepth = 0.3f;

}  // namespace

std::string_view Weapon::LoweringMotion() const {
    return PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
}

bool Weapon::IsRaised() const {
    return OwnMotions().State(LoweringMotion()).NormalizedTime() < kRaisedEnough;
}

// Progress is set after the cross-fade, so that the motion goes on from the given place whatever
// the fade does to its time.
void Weapon::SetLowering(float progress, float speed, float fade) {
    AnimationState& lowering = OwnMotions().State(LoweringMotion());
    lowering.speed = speed;
    OwnMotions().CrossFade(LoweringMotion(), fade);
    lowering.SetNormalizedTime(progress);
}

void Weapon::BeginPutAway(bool alreadyLowered) {
    // This test must come before StopReload, which clears the reloading flag that it reads.
    if (LoadsShellByShell() && sights_->reloading) CancelShellReload();
    StopReload();
    SetLowering(alreadyLowered ? 1 : 0, kSwitchSpeed, kSwitchFade);
}

void Weapon::PutAway() {
    transform().SetPosition(inventory_->transform().Position());
    // UpdateCanShoot stamps recoveryTime_ when this goes from false to true, so leaving it true
    // keeps the next draw from counting as a recovery.
    sprintState_ = true;
    shooting = false;
    HideMuzzleFlash();
    ShellEjection::ReleaseAllOn(transform());
    object().SetActive(false);
}

void Weapon::TakeOut(bool stayLowered) {
    object().SetActive(true);
    const Vec3 rest = transform().LocalPosition();
    transform().SetLocalPosition(rest + kUp * (rest.y - kDrawDepth));
    // Begins fully lowered; a positive speed holds it at that end, a negative one plays the motion
    // backwards and brings the weapon up.
    SetLowering(1, stayLowered ? kSwitchSpeed : -kSwitchSpeed, kSwitchFade);
    // So that it comes up when the sprint ends, however it was last held.
    sprintAnimState_ = stayLowered;
    if (heldProjectileMesh && bulletsLeft > 0) heldProjectileMesh->SetActive(true);
}

void Weapon::Raise() {
    StopReload();
    AudioSource& source = HandlingSource();
    source.clip = readySnd;
    source.PlayOneShot(readySnd);

    // Set back by one frame, so the readyTime that ReloadEmptyClip waits for includes the current
    // frame.
    startTime_ = Time::Now() - Time::Delta();
    RestGunAngles();
    Replay(ModelMotions(), "Ready", readyAnimSpeed);
}

void Weapon::UpdateCanShoot() {
    if (!walker_->hideWeapon) {
        sights_->climbMove = 0;
        const bool ready = PoseAllowsFiring();
        if (ready) sprintReloadState_ = false;
        const bool moves = walker_->inputY != 0 || (walker_->prone && walker_->inputX != 0);
        // A sprint or prone pose blocks firing only while there is movement input. Sideways input
        // counts only when prone.
        canShoot = ready || !moves;
    } else if (walker_->lowerGunForClimb) {
        sights_->climbMove = -(IsMelee() ? kMeleeClimbDrop : kFirearmClimbDrop);
        canShoot = false;
    } else {
        canShoot = true;
    }

    if (canShoot && !sprintState_) recoveryTime_ = Time::Now();
    sprintState_ = canShoot;
}

// One of these conditions is enough. Holding fire lifts the block of a sprint but not that of
// lying prone, and a fall of more than 0.75 counts as airborne even without a jump.
bool Weapon::PoseAllowsFiring() const {
    const FPSRigidBodyWalker& walker = *walker_;
    const bool airborne = (!walker.grounded && walker.jumping) || walker.fallingDistance > 0.75f;
    return (!walker.sprintActive && !walker.prone) || sights_->reloading || walker.crouched ||
           (player_->zoomed && !IsMelee()) || walker.cancelSprint || airborne || (input_->fireHold && !walker.prone);
}

void Weapon::UpdateLowering() {
    const FPSRigidBodyWalker& walker = *walker_;
    const bool gettingUp = walker.midPos < walker.standingCamHeight && walker.proneRisen;
    const bool lower = !canShoot && walker.moving && !walker.hideWeapon && !walker.crouched && !gettingUp &&
                       !sights_->reloading && !walker.cancelSprint;
    // While lowered, the motion is steered on each call. Once lower turns false, one more call
    // gets past this line and sends the weapon up.
    if (!lower && !sprintAnimState_) return;

    if (lower != sprintAnimState_) inventory_->sprintSwitchTime = Time::Now();
    sprintAnimState_ = lower;
    const float speed = PistolSprintAnim ? 4.f : 2.f;
    // Clamped so that a reversal starts at the end of the motion and not beyond it: a reading of
    // 1.4 turns back from 1.
    SetLowering(Clamp01(OwnMotions().State(LoweringMotion()).NormalizedTime()), lower ? speed : -speed, kFade);
}

}  // namespace quarry
