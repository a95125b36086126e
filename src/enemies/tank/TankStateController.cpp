#include "enemies/tank/TankStateController.h"

#include "enemies/tank/AttackController.h"
#include "enemies/tank/TankDamaged.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

using enum TankStateController::AIStates;

REFLECT_ENUM(TankStateController::AIStates, _Initialized, _Idle, _Attacking, _Firing, _Searching, _Damaged, _Death);
REFLECT(TankStateController, CONFIGURED(standOffDistance), STATE(myAIState, isSearching));

void TankStateController::OnStart() {
    player = FindPlayer();
}

void TankStateController::OnFrame() {
    if (!isSearching) ChooseByDistance();

    TankDamaged& hull = *Get<TankDamaged>();
    if (hull.health > 0) return;
    myAIState = _Death;
    Get<NavMeshAgent>()->Stop();
    if (!std::exchange(wrecked_, true)) hull.TankDisabled();
}

void TankStateController::ChooseByDistance() {
    const AttackController& turret = *Get<AttackController>();
    const float distance = player ? Distance(player->Position(), transform().Position()) : kInfinity;

    if (distance < turret.fireRange) {
        Become(_Firing, standOffDistance);
    } else if (distance > turret.fireRange && distance < turret.attackRange) {
        Become(_Attacking, standOffDistance);
    } else if (!turret.isPlayerLost) {
        Become(_Idle, 0);
    }
}

void TankStateController::Become(AIStates state, float stoppingDistance) {
    myAIState = state;
    Get<NavMeshAgent>()->stoppingDistance = stoppingDistance;
}

}  // namespace quarry
