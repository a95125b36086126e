#pragma once

#include <memory>

#include "engine/scene/Transform.h"

namespace quarry {

class Route;

/// Every kind but `None` keeps clear of other agents; the better ones start to give way earlier.
enum class ObstacleAvoidance { None, Low, Medium, Good, High };

/// Moves and turns its object along the navigation mesh. Writing the transform moves the agent too.
/// Where there is no mesh it stays put and accepts no destination.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float radius = 0.5f;
    float height = 2;
    /// How far above the mesh the object is held.
    float baseOffset = 0;
    float speed = 3.5f;
    /// Degrees a second; 0 leaves the turning to others.
    float angularSpeed = 120;
    float acceleration = 8;
    float stoppingDistance = 0;
    /// Slows down ahead of the destination instead of stopping dead on it.
    bool autoBraking = true;
    ObstacleAvoidance obstacleAvoidanceType = ObstacleAvoidance::High;
    /// An agent does not give way to one with a higher number.
    int avoidancePriority = 50;
    /// Kept with the agent's other settings; baked meshes have no links to traverse.
    bool autoTraverseOffMeshLink = true;
    /// Plans again at the end of a path that fell short of the destination.
    bool autoRepath = true;
    /// One bit for each kind of area that it may walk on; all baked ground is of the first kind.
    int areaMask = -1;

    /// Plans at once, to the reachable point nearest to `target`. Returns false when the agent is on no mesh.
    bool SetDestination(Vec3 target);
    /// On the mesh; the agent's own place when it has no path.
    Vec3 Destination() const;
    bool HasPath() const;
    void ResetPath();
    /// Along the path. Exactly 0 without one, and once the agent has halted within `stoppingDistance` of its end.
    float RemainingDistance() const;

    /// A stopped agent brakes and keeps its path.
    void Stop() { stopped_ = true; }
    void Resume() { stopped_ = false; }
    bool IsStopped() const { return stopped_; }

    /// Puts it on the mesh near `position`, at rest and without a path. Returns false when there is no mesh there.
    bool Warp(Vec3 position);
    bool IsOnNavMesh();

    Vec3 Velocity() const { return velocity_; }
    void SetVelocity(Vec3 velocity);

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    bool FollowTransform();
    void Advance(float seconds, Vec3 shove);
    Vec3 Steer(float seconds);
    void Arrive();
    void Turn(float seconds);
    void Place();

    std::unique_ptr<Route> route_;
    Vec3 velocity_;
    /// Where the agent last left its object, to tell when someone else has moved it.
    Vec3 placedAt_{kInfinity};
    bool stopped_ = false;
};

}  // namespace quarry
