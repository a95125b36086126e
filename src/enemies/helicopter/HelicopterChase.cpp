/*
 * Keeps a helicopter's agent heading for the player while `startChasing` is set, with a new
 * destination each frame. It looks through `HelicopterAttack` and reports a blocked view to
 * `HelicopterStatesController`.
 */
#include "enemies/helicopter/HelicopterChase.h"

#include "enemies/Targets.h"
#include "enemies/helicopter/HelicopterAttack.h"
#include "enemies/helicopter/HelicopterStatesController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterChase, CONFIGURED(playerTransform, layerMask), STATE(startChasing),
        OPERATIONS(StartChasing, StopChasing));

Handle<Transform> HelicopterChase::GetPlayerTransform() const {
    return playerTransform ? playerTransform : FindPlayer();
}

void HelicopterChase::OnFrame() {
    if (!startChasing) return;
    const auto seen = Get<HelicopterAttack>()->LookForPlayer(layerMask);
    // A look that meets nothing does not end the chase.
    if (seen && !IsPlayer(seen)) Get<HelicopterStatesController>()->FromChaseToFly();
    ChasePlayer();
}

void HelicopterChase::StartChasing() {
    // Set before the agent resumes, so that it does not set off for an old destination.
    ChasePlayer();
    Get<NavMeshAgent>()->Resume();
    startChasing = true;
}

void HelicopterChase::StopChasing() {
    startChasing = false;
    Get<NavMeshAgent>()->Stop();
}

void HelicopterChase::ChasePlayer() const {
    // Reads the field directly, so `OnStart` must have found a player first.
    Get<NavMeshAgent>()->SetDestination(playerTransform->Position());
}

}  // namespace quarry
