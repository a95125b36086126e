#include "enemies/helicopter/HelicopterStatesController.h"

#include "enemies/helicopter/HelicopterAttack.h"
#include "enemies/helicopter/HelicopterChase.h"
#include "enemies/helicopter/HelicopterMovement.h"
#include "enemies/helicopter/HelicopterSearch.h"
#include "enemies/helicopter/HelicopterSecondaryAttack.h"
#include "enemies/vehicle/Gunnery.h"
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
    player_ = FindPlayer();
}

void HelicopterStatesController::OnFrame() {
    if (currentState != SEARCHING && !secondaryAttackActivated) currentState = StateByDistance();
    if (std::exchange(entered_, currentState) != currentState) Enter(currentState);
}

HelicopterStatesController::States HelicopterStatesController::StateByDistance() const {
    if (blind_ || !player_) return FLYING;
    const float distance = Distance(player_->Position(), transform().Position());
    return distance <= attackDistance ? ATTACKING : distance <= chaseDistance ? CHASING : FLYING;
}

void HelicopterStatesController::Enter(States state) {
    Stop(kAlternation);
    Get<HelicopterMovement>()->StopFlying();
    Get<HelicopterChase>()->StopChasing();
    Get<HelicopterSearch>()->StopSearching();
    if (state != ATTACKING) StopAttacks();

    switch (state) {
        case FLYING: return Get<HelicopterMovement>()->ContinueFlying();
        case CHASING: return Get<HelicopterChase>()->StartChasing();
        case ATTACKING: return EnterAttack();
        case SEARCHING: return Get<HelicopterSearch>()->StartSearching();
    }
}

void HelicopterStatesController::EnterAttack() {
    Start(kAlternation, AttackingManager());
    secondaryAttackActivated = bombsNext_;
    if (bombsNext_) {
        Get<HelicopterAttack>()->StopAttackingMode();
        Get<HelicopterSecondaryAttack>()->StartAttack();
    } else {
        Get<HelicopterSecondaryAttack>()->StopAttack();
        Get<HelicopterAttack>()->StartAttackingMode();
    }
}

void HelicopterStatesController::StopAttacks() {
    Get<HelicopterAttack>()->StopAttackingMode();
    Get<HelicopterSecondaryAttack>()->StopAttack();
    secondaryAttackActivated = bombsNext_ = false;
}

Routine HelicopterStatesController::AttackingManager() {
    co_await WaitForSeconds(secondsToChangeAttackType);
    bombsNext_ = !bombsNext_;
    entered_.reset();
}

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
