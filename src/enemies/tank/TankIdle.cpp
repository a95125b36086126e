/*
 * Steers a tank that has no target, through calls that `TankAIController` makes every frame.
 * Idling drives from waypoint to waypoint while the turret swings back; searching drives to the
 * turret's `GhostObject2` until it is reached or patience runs out. Both leave the driving to
 * `TankMovement`.
 */
#include "enemies/tank/TankIdle.h"

#include "enemies/tank/AttackController.h"
#include "enemies/tank/TankMovement.h"
#include "enemies/tank/TankStateController.h"
#include "enemies/vehicle/Gunnery.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kWaypointReach = 5;
constexpr float kSearchReach = 4;
constexpr float kLongestSearch = 10;
/// Radians a second.
constexpr float kRestRate = 8;

}  // namespace

REFLECT(TankIdle, CONFIGURED(wayPoints, route), STATE(lastIndex));

void TankIdle::IsAIIdle() {
    ChooseWayPoint();
    IsNotAiming();
}

void TankIdle::ChooseWayPoint() {
    if (wayPoints.empty()) return Get<TankMovement>()->Halt();
    if (IsNear(*wayPoints.at(lastIndex), kWaypointReach)) {
        // The draw may give the same point again; the tank is then still near it, and draws anew
        // in the next frame.
        lastIndex = Random().Int(0, static_cast<int>(wayPoints.size()));
    }
    Get<TankMovement>()->IsMoving(wayPoints[lastIndex]);
}

/// The turret sits behind the tank's origin, so the way there is straight ahead.
void TankIdle::IsNotAiming() const {
    Transform& head = *Get<AttackController>()->head;
    SwivelTowards(head, transform().Position() - head.Position(), kRestRate);
}

void TankIdle::IsAISearching() {
    Get<TankMovement>()->GoToLastKnownPosition();
    if (IsNear(*Get<AttackController>()->GhostObject2, kSearchReach)) EndSearch();
    // This runs in every frame of a search, so the check keeps one wait of ten seconds going where
    // there would be a new one each frame.
    if (!patience_) patience_ = Start(ReturnToIdle());
}

bool TankIdle::IsNear(const Transform& point, float reach) const {
    return Distance(point.Position(), transform().Position()) <= reach;
}

void TankIdle::EndSearch() const {
    Get<TankStateController>()->EndSearch();
    // While this flag is set, `ChooseByDistance` keeps the old state for a player out of range.
    Get<AttackController>()->isPlayerLost = false;
}

Routine TankIdle::ReturnToIdle() {
    co_await WaitForSeconds(kLongestSearch);
    EndSearch();
}

}  // namespace quarry
