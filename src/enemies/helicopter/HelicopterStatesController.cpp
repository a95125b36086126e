/*
 * Picks a helicopter's state each frame and switches its components when that state changes.
 * StatesController takes the state from the distance to the player, unless a search or a bombing
 * run holds it. StatesMachine compares it with entered_, stops the other activities and starts the
 * one that belongs to it. The search component reports its outcome through the From methods, and
 * AttackingManager forces a fresh entry by emptying entered_.
 */
#include "enemies/helicopter/HelicopterStatesController.h"

#include "enemies/helicopter/HelicopterAttack.h"
#include "enemies/helicopter/HelicopterChase.h"
#include "enemies/helicopter/HelicopterMovement.h"
#include "enemies/helicopter/HelicopterSearch.h"
#include "enemies/helicopter/HelicopterSecondaryAttack.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr std::string_view kAlternation = "AttackingManager";

}  // namespace

using enum HelicopterStatesController::States;

REFLECT_ENUM(HelicopterStatesController::States, FLYING, CHASING, ATTACKING, SEARCHING);
REFLECT(HelicopterStatesController,
        CONFIGURED(currentState, chaseDistance, attackDistance, secondsToStopLooking, secondsToChangeAttackType),
        STATE(secondaryAttackActivated),
        OPERATIONS(FromChaseToFly, FromSearchToChase, FromAttackToSearch, FromSearchToFly));

void HelicopterStatesController::OnStart() {
    playerTransform_ = Get<HelicopterChase>()->GetPlayerTransform();
}

void HelicopterStatesController::OnFrame() {
    StatesController();
    StatesMachine();
}

void HelicopterStatesController::StatesController() {
    if (currentState != SEARCHING && !secondaryAttackActivated) currentState = StateByDistance();
}

// The nearer range is tested first: with the defaults, 40 gives ATTACKING, 50 gives CHASING and 61
// gives FLYING.
HelicopterStatesController::States HelicopterStatesController::StateByDistance() const {
    if (blind_ || !playerTransform_) return FLYING;
    const float distance = Distance(playerTransform_->Position(), transform().Position());
    return distance <= attackDistance ? ATTACKING : distance <= chaseDistance ? CHASING : FLYING;
}

void HelicopterStatesController::StatesMachine() {
    // Records the state and compares the old record in one step. After AttackingManager has
    // emptied entered_, it equals no state, so ATTACKING is entered again.
    if (std::exchange(entered_, currentState) == currentState) return;

    // A countdown left running would flip attackType_ during some other state.
    Stop(kAlternation);
    Get<HelicopterMovement>()->StopFlying();
    Get<HelicopterChase>()->StopChasing();
    Get<HelicopterSearch>()->StopSearching();
    // Skipped when ATTACKING is entered again, because StopSecondaryAttack resets attackType_ to
    // Turret and would undo the flip that led here.
    if (currentState != ATTACKING) {
        Get<HelicopterAttack>()->StopAttackingMode();
        StopSecondaryAttack();
    }

    switch (currentState) {
        case FLYING: return Get<HelicopterMovement>()->ContinueFlying();
        case CHASING: return Get<HelicopterChase>()->StartChasing();
        case ATTACKING: return EnterAttack();
        case SEARCHING: return Get<HelicopterSearch>()->StartSearching();
    }
}

void HelicopterStatesController::EnterAttack() {
    Start(kAlternation, AttackingManager());
    if (attackType_ == AttackType::Bombing) {
        secondaryAttackActivated = true;
        Get<HelicopterAttack>()->StopAttackingMode();
        Get<HelicopterSecondaryAttack>()->StartAttack();
    } else {
        StopSecondaryAttack();
        Get<HelicopterAttack>()->StartAttackingMode();
    }
}

void HelicopterStatesController::StopSecondaryAttack() {
    Get<HelicopterSecondaryAttack>()->StopAttack();
    secondaryAttackActivated = false;
    attackType_ = AttackType::Turret;
}

Routine HelicopterStatesController::AttackingManager() {
    co_await WaitForSeconds(secondsToChangeAttackType);
    attackType_ = attackType_ == AttackType::Turret ? AttackType::Bombing : AttackType::Turret;
    entered_.reset();
}

// Leaving SEARCHING lets the distance test run again. It answers FLYING while blind_ is set;
// otherwise a player still within range would draw the helicopter back at once.
void HelicopterStatesController::FromSearchToFly() {
    currentState = FLYING;
    Start(StopCheckingForPlayer());
}

Routine HelicopterStatesController::StopCheckingForPlayer() {
    blind_ = true;
    co_await WaitForSeconds(secondsToStopLooking);
    blind_ = false;
}

}  // namespace quarry
