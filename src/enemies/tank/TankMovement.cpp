#include "enemies/tank/TankMovement.h"

#include "enemies/tank/TankAIController.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// Degrees off its nose within which it drives.
constexpr float kAhead = 30;

}  // namespace

REFLECT(TankMovement, CONFIGURED(tankMovementSpeed, tankRotationSpeed, tankRotationSpeed2), STATE(isRotating));

void TankMovement::OnStart() {
    Get<NavMeshAgent>()->speed = tankMovementSpeed;
    Get<NavMeshAgent>()->angularSpeed = tankRotationSpeed;
}

void TankMovement::OnFrame() {
    if (isRotating) SwivelTowards(transform(), destiny_->Position() - transform().Position(), tankRotationSpeed2);
}

void TankMovement::IsMoving(const Handle<Transform>& destination) {
    destiny_ = destination;
    isRotating = Angle(transform().Forward(), destination->Position() - transform().Position()) >= kAhead;

    NavMeshAgent& agent = *Get<NavMeshAgent>();
    if (isRotating) {
        agent.Stop();
    } else {
        agent.SetDestination(destination->Position());
        agent.Resume();
    }
    Get<TankAIController>()->PlayEngine(TankAIController::EngineMoving);
}

void TankMovement::Halt() {
    isRotating = false;
    Get<NavMeshAgent>()->Stop();
    Get<TankAIController>()->PlayEngine(TankAIController::EngineIdle);
}

}  // namespace quarry
