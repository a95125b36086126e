/*
 * Turns the sprint button, the stick and the stamina into a running state and a movement speed.
 * The latch decides whether a sprint is wanted, the refusal rules may cancel it, and the sprint
 * step settles whether the player runs and spends or regains stamina. The speed step then reads
 * that outcome, so it follows the sprint step if it is to use this frame's state.
 */
#include "level/PowerUp.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Movement.h"
#include "player/UIInputManager.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

/// Stamina a second.
constexpr float kDrain = 2;
constexpr float kSlowRefill = 0.25f;
constexpr float kSteadyRefill = 1;
/// Seconds from running dry to a full stamina.
constexpr float kSprintRegenTime = 6;

/// Units a second, each second.
constexpr float kSprintAcceleration = 12;
constexpr float kWalkAcceleration = 16;
/// A speed this close to its target is left as it is.
constexpr float kSpeedSlack = 0.1f;

}  // namespace

void FPSRigidBodyWalker::LatchSprint() {
    if (inputY != 0) {
        sprintInput_.Update(input_->sprintHold, sprintMode, sprintActive);
        return;
    }
    if (!input_->sprintHold) sprintActive = false;
    // A button that is still held when the player sets off again counts as a new press.
    if (!sprintActive) sprintInput_ = {};
}

bool FPSRigidBodyWalker::SprintRefused() const {
    const auto& weapon = player_->WeaponBehaviorComponent;
    const bool aims = input_->zoomHold && weapon && weapon->canZoom;
    // Firing, reloading or aiming breaks off only a sprint under way, while the next test also
    // refuses a zoomed player who fires.
    if (sprintActive && (input_->fireHold || reloadPressed_ || aims)) return true;
    if (player_->zoomed && input_->fireHold) return true;

    const StickDirections stick = Movement::Axis::Directions();
    return !stick.Any() || stick.back || jumping || swimming || climbing || Exhausted();
}

void FPSRigidBodyWalker::RefuseSprint() {
    cancelSprint = true;
    sprintActive = false;
    if (!Exhausted()) return;
    staminaDepleted_ = true;
    // The breath flag lets the sound play once per exhaustion; recovering stamina clears it.
    if (catchBreathSound && !std::exchange(breathFxState_, true)) player_->Say(player_->catchBreath);
}

void FPSRigidBodyWalker::Sprint() {
    if (SprintRefused()) RefuseSprint();
    // A refusal has already ended the active sprint, so the cancellation lifts in the same frame
    // unless zoom is held; then it lasts until zoom is released.
    if (!sprintActive && !input_->zoomHold) cancelSprint = false;

    const bool forward = inputY > 0 || Movement::Axis::Directions().forward;
    // The exchange yields last frame's state, so the stop time is stamped once, when running ends.
    const bool ran = std::exchange(canRun, forward && sprintActive && !crouched && !prone && !cancelSprint);
    if (canRun) {
        player_->zoomed = false;
        // At 2 a second, a stamina of 5 lasts 2.5 seconds.
        if (limitedSprint) staminaForSprintAmt_ = std::max(staminaForSprintAmt_ - kDrain * Time::Delta(), 0.f);
        return;
    }
    if (ran) sprintStopTime = Time::Now();
    if (limitedSprint) RecoverStamina();
}

void FPSRigidBodyWalker::RecoverStamina() {
    // Without the waiting rule, stamina refills steadily even after running dry. With it, a partly
    // used stamina refills at a quarter of that rate, while an empty one stays empty for six
    // seconds after the stop and then fills at once.
    if (!sprintRegenWait) {
        staminaForSprintAmt_ = MoveTowards(staminaForSprintAmt_, staminaForSprint, kSteadyRefill * Time::Delta());
        breathFxState_ = false;
    } else if (!staminaDepleted_) {
        staminaForSprintAmt_ = MoveTowards(staminaForSprintAmt_, staminaForSprint, kSlowRefill * Time::Delta());
    } else if (Time::Now() > sprintStopTime + kSprintRegenTime) {
        staminaForSprintAmt_ = staminaForSprint;
        staminaDepleted_ = breathFxState_ = false;
    }
}

void FPSRigidBodyWalker::ChooseSpeed() {
    float target = m_SlowWalkSpeed;
    if (canRun || swimming || UIInputManager::GetFastWalk()) {
        // Running outranks swimming, and power-ups scale each of these speeds but not the slow
        // walk.
        target = (canRun ? sprintSpeed : swimming ? swimSpeed : walkSpeed) * PowerUp::SpeedFactor();
    }
    // Speed changes gradually: gaining 4 units a second for a sprint takes a third of a second.
    const float change = (canRun ? kSprintAcceleration : kWalkAcceleration) * Time::Delta();
    float& speed = movement_->speed;
    if (speed > target + kSpeedSlack) {
        speed -= change;
    } else if (speed < target - kSpeedSlack) {
        speed += change;
    }
}

}  // namespace quarry
