#pragma once

#include "enemies/vehicle/Waypoints.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class NavMeshAgent;

/// A helicopter's take-off, altitude and patrol. It flies as an agent held high above the navigation mesh.
class HelicopterMovement : public Behaviour {
public:
    /// Heights above the mesh: in flight, and while the turret fires.
    float takeOffDistanceLimit = 24;
    float distanceToGoDown = 18;
    float movementSpeed = 10;
    /// Degrees a second.
    float rotationSpeed = 100;
    /// Flown in order, followed by the children of `route`. With none it hovers.
    Waypoints waypointsList;
    Handle<Transform> route;

    /// The patrol is under way.
    bool startMoving = false;
    int waypointsCounter = 0;

    void StartTakingOff() { Start(TakeOff()); }
    void StopFlying();
    void ContinueFlying();
    /// Neither stops the other: while both run they cancel out.
    void GoDownToAttack() { StartClimb("GoDown", -kClimbStep, distanceToGoDown); }
    void GoUpAgain() { StartClimb("GoUp", kClimbStep, takeOffDistanceLimit); }

private:
    /// Units a frame.
    static constexpr float kClimbStep = 0.2f;

    void OnStart() override;
    void OnFrame() override { MoveThroughWaypoints(); }
    void MoveThroughWaypoints();

    void SetNextWaypoint();
    Routine TakeOff();
    void StartClimb(std::string_view name, float step, float limit) { Start(name, Climb(name, step, limit)); }
    Routine Climb(std::string_view name, float step, float limit);

    Handle<NavMeshAgent> agent_;
};

}  // namespace quarry
