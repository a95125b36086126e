#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Hovering with aimed salvos, or strafing along a figure-eight.
enum class DroneAttack { Hover, Eight };

/// A drone's gun, with the ranges and the rhythm that its states go by.
class FlyingObjectAttack : public Behaviour {
public:
    /// It chases within the first and attacks within the second, unless the player is, seen from above, within the
    /// third.
    float listenerRange = 0;
    float attackRange = 0;
    float rangeToSearch = 0;

    Handle<Transform> turrenGunTransform;
    /// The muzzle.
    Handle<Transform> bulletInstantiationTransform;
    /// Optional: marks where each shot was aimed.
    Handle<Transform> ghostObject;
    /// What its sight and its aim can meet.
    LayerMask layerMask;
    float heightOffset = 0;
    /// Degrees by which the gun points down: its limits while hovering, and its fixed pitch in the figure-eight.
    float minmumTurretRotation = 0;
    float maximumTurretRotation = 0;
    float turretAngles = 0;
    float inaccuracyDegree = 0;

    /// A salvo's size, the seconds after it and the seconds between its bullets, while hovering.
    float numberOfBulletsPerFire = 0, fireRate = 0, bulletRate = 0;
    /// The same in the figure-eight.
    float numberOfBulletsPerFireForEight = 0, fireRateForEight = 0, bulletRateForEight = 0;

    bool IsInSight(Vec3 player) const;
    /// Pitches the gun, and returns whether the line of fire is clear.
    bool AimToPlayer(Vec3 player) const;
    void Shoot(Vec3 player) const;
    /// Strafes the ground ahead without aiming.
    void Shoot2() const;
};

}  // namespace quarry
