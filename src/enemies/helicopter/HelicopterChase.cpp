#include "enemies/helicopter/HelicopterChase.h"

#include "enemies/helicopter/HelicopterAttack.h"
#include "enemies/helicopter/HelicopterStatesController.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterChase, CONFIGURED(layerMask), STATE(startChasing), OPERATIONS(StartChasing, StopChasing));

void HelicopterChase::OnStart() {
    player_ = FindPlayer();
}

void HelicopterChase::OnFrame() {
    if (!startChasing) return;
    const auto seen = Get<HelicopterAttack>()->LookForPlayer(layerMask);
    if (seen && !IsPlayer(seen)) Get<HelicopterStatesController>()->FromChaseToFly();
    ChasePlayer();
}

void HelicopterChase::StartChasing() {
    ChasePlayer();
    Get<NavMeshAgent>()->Resume();
    startChasing = true;
}

void HelicopterChase::StopChasing() {
    startChasing = false;
    Get<NavMeshAgent>()->Stop();
}

void HelicopterChase::ChasePlayer() const {
    Get<NavMeshAgent>()->SetDestination(player_->Position());
}

}  // namespace quarry
