#pragma once

#include "enemies/vehicle/Waypoints.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// Circles the place where a helicopter lost the player, until it sees the player again or gives up.
class HelicopterSearch : public Behaviour {
public:
    /// The helicopter carries this pattern along, and leaves it with the parent below for the length of a search.
    Waypoints searchingWaypointsList;
    Handle<Transform> searchingWaypointsParentTransform;
    /// What its sight can meet.
    LayerMask layerMask;
    float secondsToStopSearching = 15;

    /// A search is under way.
    bool startFlying = false;
    int waypointsCounter = 0;

    void StartSearching();
    void StopSearching();
    void SetWaypointsAsChildren() const { HandOver(searchingWaypointsList, transform()); }
    /// Leaves the pattern where it is.
    void RemoveWaypoints() const { HandOver(searchingWaypointsList, searchingWaypointsParentTransform); }

private:
    void OnFrame() override;

    bool PlayerIsInSight() const;
    void SetNextWaypoint() const;
    Routine StopSearchingByTime();

    RoutineHandle patience_;
};

}  // namespace quarry
