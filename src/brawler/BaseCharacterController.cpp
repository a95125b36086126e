/*
 * Each physics step compares the animator's state with the one remembered and runs the actions
 * that subclasses have stored under the states' hashes. On a change the old state's leave action
 * runs, then the new state's enter action; the update action follows in every step. Facing is not
 * updated here: a subclass calls UpdateOreintation from its actions.
 */
#include "brawler/BaseCharacterController.h"

#include "brawler/Facing.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(BaseCharacterController, STATE(targetEnemy, desiredOrientation, IKWeight, MotionType, timeSpentInIdle));

namespace {

constexpr float kBlendRate = 2;
constexpr float kAttackTurnRate = 2 * kPi;
constexpr Vec3 kEyeLevel{0, 1.7f, 0};

// A state without an entry is simply skipped.
void RunAction(const auto& actions, const AnimatorStateInfo& state, const auto& argument) {
    if (const auto action = actions.find(state.fullPathHash); action != actions.end()) action->second(argument);
}

}  // namespace

void BaseCharacterController::OnCreate() {
    animController = Get<Animator>();
}

void BaseCharacterController::OnPhysicsStep() {
    if (const AnimatorStateInfo state = animController->CurrentState();
        state.fullPathHash != currentBaseState.fullPathHash) {
        // The new state is stored before the actions run, so they already find it in
        // currentBaseState.
        const AnimatorStateInfo previous = std::exchange(currentBaseState, state);
        RunAction(LeaveState, previous, state);
        RunAction(EnterState, state, previous);
    }
    RunAction(UpdateState, currentBaseState, Time::Delta());

    MotionType = EasedTowardsTarget(MotionType);
    animController->SetFloat("MotionType", MotionType);
}

void BaseCharacterController::UpdateOreintation() {
    if (targetEnemy) {
        UpdateOrientationAttack();
    } else {
        UpdateOrientationCasual();
    }
}

void BaseCharacterController::UpdateOrientationCasual() {
    desiredOrientation = transform().Forward();
}

void BaseCharacterController::UpdateOrientationAttack() {
    // The height difference is dropped, so the character does not tilt towards a higher or lower
    // target.
    desiredOrientation = Normalize(Flat(targetEnemy->transform().Position() - transform().Position()));
    EaseForward(transform(), desiredOrientation, Time::Delta() * kAttackTurnRate);
}

void BaseCharacterController::OnLookAtPass() {
    if (targetEnemy) animController->SetLookAtPosition(targetEnemy->transform().Position() + kEyeLevel);
    IKWeight = EasedTowardsTarget(IKWeight);
    animController->SetLookAtWeight(IKWeight);
}

float BaseCharacterController::EasedTowardsTarget(float weight) const {
    // Covers a share of what remains, so it slows near the end: with steps of 0.02 seconds the
    // share is 0.04, and a weight of 0 goes to 0.04, then 0.0784.
    return Lerp(weight, targetEnemy ? 1.f : 0.f, kBlendRate * Time::Delta());
}

}  // namespace quarry
