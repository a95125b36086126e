#pragma once

#include "enemies/drone/FlyingObjectAttack.h"
#include "enemies/vehicle/Waypoints.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class FlyingObjectAnimations;

/// Flies a drone, without a navigation mesh. Every frame it carries out each activity whose flag is set; several may
/// be at once.
class FlyingMovementController : public Behaviour {
public:
    enum class AvoidingState { startChecking, foundObstacle, passingObstacle, aboveObject };

    /// With none, the player.
    Handle<Transform> playerTransform;

    /// Units a second: up, down and forward.
    float takeOffSpeed = 0;
    float landingSpeed = 0;
    float movementSpeed = 0;
    /// How far it rises from where it stands.
    float takeOffDistanceLimit = 0;
    /// The share of a turn that it covers in a second.
    float rotationSpeed = 0;

    /// Flown in order, followed by the children of `route`; they belong at its flying height. With none it hovers.
    Waypoints waypointsList;
    Handle<Transform> route;
    /// Children of the drone, which it leaves with the parent below for the length of a search.
    Waypoints searchingWaypointsList;
    Handle<Transform> searchingWaypointsParent;
    float distanceToWaypoint = 10;

    Handle<Transform> pointToStartDetection;
    /// Keep it below the flying height, or the ground counts as an obstacle that never ends.
    float rangeToDetect = 0;
    LayerMask obstaclesLayerMask;

    /// The figure-eight crosses itself above the player, and reaches this far along z and half as far along x.
    float size = 10;
    /// Radians a second along it, and how many radians ahead the drone looks.
    float eightMovementSpeed = 1;
    float offsetFollow = 1;
    /// Optional: marks the point that it looks at.
    Handle<Transform> followObject;
    /// A salvo starts where the drone's x offset, as a share of `size`, rises between these.
    float minorXValueForShoot = 0;
    float maximumXValueForShoot = 0;

    /// Requests, which it clears.
    bool startTakingOff = true;
    bool startLanding = false;

    AvoidingState avoidingState = AvoidingState::startChecking;
    int waypointCounter = 0;
    int searchingWaypointCounter = 0;
    /// The last salvo of the figure-eight is over.
    bool canShoot = true;

    Handle<Transform> GetPlayer() const;

    void StartFlightState();
    void StartChaseState();
    void StartAttackState(DroneAttack attackType);
    void StartSearchState();
    void StopEverything();

    void SetParentToSearchingWaypoints() const;
    void SetSearchingWaypointsToOriginalParent() const;

private:
    struct Activities {
        bool startMoving = false;
        bool startRotatingToPoint = false;
        bool startChasingPlayer = false;
        bool startSearching = false;
        bool startRotatingToSearchPoint = false;
        bool startAttacking = false;
    };
    enum class Attack { Hover, SetOut, Approach, Eight };

    void OnStart() override;
    void OnFrame() override;

    void Fly(Vec3 direction, float speed) const { transform().Translate(direction * speed * Time::Delta()); }
    /// Returns whether it has reached the current point, and then counts on to the next.
    bool FlyOn(const Waypoints& points, int& counter);
    /// Returns whether it faces that way, and then leans into its flight.
    bool RotateToPoint(Vec3 direction) const;
    void SetOffAlong(Vec3 direction);
    Vec3 WayTo(const Handle<Transform>& point) const { return point->Position() - transform().Position(); }

    void MoveTowardsWaypoint();
    void TurnToWaypoint();
    void ChasePlayer();
    void SearchPlayer();
    void TurnToSearchPoint();

    void AvoidObstacles();
    bool Detects(Vec3 direction, float range) const;
    Routine TakeOff();
    Routine FlyUp();
    void StartDescent(std::string_view name, float height) { Start(name, Climb(name, -landingSpeed, height)); }
    Routine Climb(std::string_view name, float speed, float limit);

    void StartAttacking();
    void FirstMovementToEight();
    void EightMovement();
    Vec3 PointOfEight(float phase) const;

    Handle<FlyingObjectAnimations> tilts_;
    std::vector<Vec3> searchingWaypointsPositionsArray_;
    float groundHeight_ = 0;
    float flyingHeight_ = 0;
    Activities doing_;
    bool startCheckingObstacles_ = false;
    RoutineHandle rising_;

    Attack attack_ = Attack::Hover;
    Vec3 firstPositionToEight_;
    /// Radians along the figure-eight; the next one goes on from here.
    float phase_ = 0;
    float xValue_ = 0;
};

}  // namespace quarry
