/*
 * Rewrites the tank's state every frame from the distance to the player, except during a search,
 * and lets death override the result. `TankDamaged` reports spent health through `CheckHealth`,
 * and `TankIdle` ends a search through `EndSearch`.
 */
#include "enemies/tank/TankStateController.h"

#include "enemies/Targets.h"
#include "enemies/tank/AttackController.h"
#include "enemies/tank/TankDamaged.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

using enum TankStateController::AIStates;

REFLECT_ENUM(TankStateController::AIStates, _Initialized, _Idle, _Attacking, _Firing, _Searching, _Damaged, _Death);
REFLECT(TankStateController, CONFIGURED(player, standOffDistance), STATE(myAIState, isSearching, health),
        OPERATIONS(CheckHealth));

void TankStateController::OnStart() {
    if (!player) player = FindPlayer();
    // The field starts at 0, which `OnFrame` takes for dead, so it must be filled before the first
    // frame.
    health = Get<TankDamaged>()->health;
}

void TankStateController::OnFrame() {
    if (!isSearching) ChooseByDistance();

    // This comes after the choice by distance, which would otherwise put a dead tank back to
    // firing. The branch runs in every frame until the wreck is gone, and `wrecked_` keeps
    // `TankDisabled` to one call.
    if (health > 0) return;
    myAIState = _Death;
    Get<NavMeshAgent>()->Stop();
    if (!std::exchange(wrecked_, true)) Get<TankDamaged>()->TankDisabled();
}

void TankStateController::ChooseByDistance() {
    const AttackController& turret = *Get<AttackController>();
    const float distance = player ? Distance(player->Position(), transform().Position()) : kInfinity;

    // With a `fireRange` of 50 and an `attackRange` of 80, a player at 40 is fired on, one at 60
    // is approached, and one at 90 leaves the tank idle, or in its present state while
    // `isPlayerLost` is set.
    if (distance < turret.fireRange) {
        Become(_Firing, standOffDistance);
    } else if (distance > turret.fireRange && distance < turret.attackRange) {
        Become(_Attacking, standOffDistance);
    } else if (!turret.isPlayerLost) {
        // At the stand-off distance the tank would stop too far from a waypoint to count as there,
        // and would never choose the next.
        Become(_Idle, 0);
    }
}

void TankStateController::EndSearch() {
    isSearching = false;
    myAIState = _Idle;
}

void TankStateController::Become(AIStates state, float stoppingDistance) {
    myAIState = state;
    Get<NavMeshAgent>()->stoppingDistance = stoppingDistance;
}

}  // namespace quarry
