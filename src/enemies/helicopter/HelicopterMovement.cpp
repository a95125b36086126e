/*
 * Steers a helicopter's agent along its waypoints and sets its height through `baseOffset`.
 * `OnStart` gathers the route and takes off, and the patrol begins once the climb is over. Later
 * climbs are routines beside the patrol, so the height can change during level flight.
 */
#include "enemies/helicopter/HelicopterMovement.h"

#include "core/IndexUtility.h"
#include "enemies/helicopter/HelicopterSearch.h"
#include "enemies/helicopter/HelicopterSecondaryAttack.h"
#include "enemies/vehicle/FlyerTilts.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterMovement,
        CONFIGURED(takeOffDistanceLimit, distanceToGoDown, movementSpeed, rotationSpeed, waypointsList, route),
        STATE(startMoving, waypointsCounter),
        OPERATIONS(StartTakingOff, StopFlying, ContinueFlying, GoDownToAttack, GoUpAgain));

void HelicopterMovement::OnStart() {
    AppendChildren(waypointsList, route);
    agent_ = Get<NavMeshAgent>();
    agent_->speed = movementSpeed;
    agent_->angularSpeed = rotationSpeed;
    StartTakingOff();
}

void HelicopterMovement::MoveThroughWaypoints() {
    if (!startMoving || agent_->RemainingDistance() != 0) return;
    waypointsCounter = IndexUtility::Add(waypointsCounter, waypointsList);
    SetNextWaypoint();
}

void HelicopterMovement::StopFlying() {
    agent_->Stop();
    startMoving = false;
}

void HelicopterMovement::ContinueFlying() {
    agent_->ResetPath();
    // The counter has not moved, so the patrol goes on to the waypoint it was heading for when it
    // stopped.
    SetNextWaypoint();
    startMoving = true;
    agent_->Resume();
}

void HelicopterMovement::SetNextWaypoint() {
    if (!waypointsList.empty()) agent_->SetDestination(waypointsList.at(waypointsCounter)->Position());
}

Routine HelicopterMovement::TakeOff() {
    Get<HelicopterAnimations>()->StartBackTilt();
    // Awaited, so that the patrol and the lines below wait for the full height.
    co_await Climb("TakeOff", kClimbStep, takeOffDistanceLimit);

    startMoving = true;
    Get<HelicopterAnimations>()->StopTilts();
    Get<HelicopterSearch>()->SetWaypointsAsChildren();
    Get<HelicopterSecondaryAttack>()->SetPointsAsChildren();
    SetNextWaypoint();
}

/// Ends one step past the limit, and ends the other climbs of its name with it.
Routine HelicopterMovement::Climb(std::string_view name, float step, float limit) {
    agent_->baseOffset += step;
    for (bool reached = false; !reached; agent_->baseOffset += step) {
        co_await WaitForEndOfFrame();
        // Multiplying by `step` makes one test serve both ways. Going down to 18 by -0.2, an
        // offset of 19 gives -0.2 and goes on, while 17.8 gives 0.04 and ends.
        reached = (agent_->baseOffset - limit) * step >= 0;
    }
    Stop(name);
}

}  // namespace quarry
