#pragma once

#include "enemies/vehicle/Waypoints.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// A helicopter's bombing run: it flies a loop that moves with the player, and drops bombs in pairs.
class HelicopterSecondaryAttack : public Behaviour {
public:
    /// The helicopter carries the loop along between runs. A run begins facing the player, so lay it out ahead.
    Waypoints eightMovementPoints;
    /// Follows the player and carries the loop during a run.
    Handle<Transform> auxiliarParentTransform;
    /// A bomb leaves each of the first two.
    std::vector<Handle<Transform>> bombInstantiators;
    /// Seconds between pairs.
    float rateToDropBombs = 3;

    /// A run is under way.
    bool startSecondaryAttack = false;
    int pointsCounter = 0;

    void StartAttack();
    void StopAttack();
    void SetPointsAsChildren() const { HandOver(eightMovementPoints, transform()); }

private:
    void OnStart() override;
    void OnFrame() override;

    void HeadForPoint() const;
    Routine StartShooting();
    void DropBombs() const;

    Handle<Transform> playerTransform_;
    RoutineHandle bombing_;
};

}  // namespace quarry
