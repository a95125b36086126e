#pragma once

#include "enemies/vehicle/Waypoints.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// What a tank does without a target: it roams, or drives to where the player last was.
class TankIdle : public Behaviour {
public:
    /// It picks at random among these and the children of `route`. With none it holds its post.
    Waypoints wayPoints;
    Handle<Transform> route;

    int lastIndex = 0;

    void IsAIIdle();
    void ChooseWayPoint();
    /// Swings the turret back to rest.
    void IsNotAiming() const;
    void IsAISearching();

private:
    void OnStart() override { AppendChildren(wayPoints, route); }

    bool IsNear(const Transform& point, float reach) const;
    void EndSearch() const;
    Routine ReturnToIdle();

    RoutineHandle patience_;
};

}  // namespace quarry
