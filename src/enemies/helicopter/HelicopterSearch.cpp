/*
 * Sends a helicopter round a set of waypoints while it looks for the player. StartSearching
 * detaches the points, heads for the current one and starts a countdown; OnFrame then moves on
 * from point to point and tests the line of sight. Both ways out, sight and timeout, only ask
 * HelicopterStatesController for a new state, and its next change of state calls StopSearching to
 * undo the setup.
 */
#include "enemies/helicopter/HelicopterSearch.h"

#include "core/IndexUtility.h"
#include "enemies/Targets.h"
#include "enemies/helicopter/HelicopterAttack.h"
#include "enemies/helicopter/HelicopterStatesController.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

/// It heads for the next point from this far off, which rounds the corners.
constexpr float kNearEnough = 10;

}  // namespace

REFLECT(HelicopterSearch,
        CONFIGURED(searchingWaypointsList, searchingWaypointsParentTransform, layerMask, secondsToStopSearching),
        STATE(startFlying, waypointsCounter), OPERATIONS(StartSearching, StopSearching));

void HelicopterSearch::StartSearching() {
    // Detached before the flight begins, since points that moved along with the helicopter would
    // keep their distance from it.
    RemoveWaypoints();
    SetNextWaypoint();
    startFlying = true;
    patience_ = Start(StopSearchingByTime());
}

void HelicopterSearch::StopSearching() {
    SetWaypointsAsChildren();
    Get<NavMeshAgent>()->Stop();
    startFlying = false;
    patience_.Stop();
}

void HelicopterSearch::OnFrame() {
    if (!startFlying) return;
    if (Get<NavMeshAgent>()->RemainingDistance() <= kNearEnough) {
        // StartSearching does not reset the counter, so a later search resumes at the point where
        // the last one broke off.
        waypointsCounter = IndexUtility::Add(waypointsCounter, searchingWaypointsList);
        SetNextWaypoint();
    }

    if (PlayerIsInSight()) Get<HelicopterStatesController>()->FromSearchToChase();
}

bool HelicopterSearch::PlayerIsInSight() const {
    const auto seen = Get<HelicopterAttack>()->LookForPlayer(layerMask);
    if (seen) Log::Info("{}", seen->object().Tag());
    return IsPlayer(seen);
}

void HelicopterSearch::SetNextWaypoint() const {
    if (searchingWaypointsList.empty()) return;
    NavMeshAgent& agent = *Get<NavMeshAgent>();
    agent.SetDestination(searchingWaypointsList.at(waypointsCounter)->Position());
    agent.Resume();
    const Vec3 destination = agent.Destination();
    Log::Info("Destination: ({:.1f}, {:.1f}, {:.1f})", destination.x, destination.y, destination.z);
}

Routine HelicopterSearch::StopSearchingByTime() {
    co_await WaitForSeconds(secondsToStopSearching);
    Get<HelicopterStatesController>()->FromSearchToFly();
}

}  // namespace quarry
