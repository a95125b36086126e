/*
 * Drives a tank by switching between its navigation agent and a turn on the spot. `IsMoving`
 * stores the destination and compares angles, `checkAngle` sets the agent going or stops it, and
 * `OnFrame` does the turning while `isRotating` holds. The flag is cleared only by a later
 * `IsMoving` or by `Halt`, so callers must keep calling one of them.
 */
#include "enemies/tank/TankMovement.h"

#include "enemies/tank/AttackController.h"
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
    if (isRotating) IsRotatingForwardToPlayer(destiny_->Position());
}

void TankMovement::IsRotatingForwardToPlayer(Vec3 target) const {
    SwivelTowards(transform(), target - transform().Position(), tankRotationSpeed2);
}

void TankMovement::IsMoving(const Handle<Transform>& destination) {
    // Stored before `checkAngle` can set `isRotating`, so that `OnFrame` has something to turn to.
    // Keeping the handle, not the position, lets the turn follow a moving target.
    destiny_ = destination;
    const Vec3 goal = destination->Position();
    checkAngle(Angle(transform().Forward(), goal - transform().Position()), goal);
    Get<TankAIController>()->PlayEngine(TankAIController::EngineMoving);
}

void TankMovement::checkAngle(float angle, Vec3 destination) {
    NavMeshAgent& agent = *Get<NavMeshAgent>();
    // On level ground, a goal 45 degrees off stops the tank. At 1 radian a second, about 57
    // degrees, it comes under 30 after roughly a quarter of a second and drives off.
    isRotating = angle >= kAhead;
    if (isRotating) return agent.Stop();
    agent.SetDestination(destination);
    agent.Resume();
}

void TankMovement::GoToLastKnownPosition() {
    IsMoving(Get<AttackController>()->GhostObject2);
}

void TankMovement::Halt() {
    // Otherwise `OnFrame` would go on turning the halted tank towards its old goal.
    isRotating = false;
    Get<NavMeshAgent>()->Stop();
    Get<TankAIController>()->PlayEngine(TankAIController::EngineIdle);
}

}  // namespace quarry
