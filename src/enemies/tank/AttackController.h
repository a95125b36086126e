#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Animator;
class AudioSource;

/// A tank's turret. It fires only while its barrel points at the player, and calls for a search when it has long
/// pointed at something else.
class AttackController : public Behaviour {
public:
    /// Seconds between shells.
    float fireRate = 0;
    /// Radians a second.
    float aiming = 0;
    int damage = 0;
    float bulletSpeed = 100;
    /// The tank fires within the first, and closes in within the second.
    float fireRange = 0;
    float attackRange = 0;
    /// Degrees by which a shell may stray, and by which the barrel wavers.
    float inaccuracyXYDegree = 5;
    float inaccuracyZDegree = 2;
    /// Seconds from losing sight of the player to the search.
    float isLostTime = 10;
    /// The height in the world at which the barrel lies level.
    float playerHeightOffset = 73.3f;

    /// The turret and the muzzle, each with a sound source.
    Handle<Transform> head;
    Handle<Transform> spawnPoint;
    Handle<Transform> barrel;
    Handle<Object> proyectile;
    /// Each shot triggers "Fire" on the first two, and switches the other two on.
    Handle<Animator> barrelAnim, tankAnim;
    Handle<Object> fireParticle, dustParticle;
    /// Optional: marks where the muzzle is aimed.
    Handle<Transform> GhostObject;
    /// Marks where a search leads; it must not move with the tank.
    Handle<Transform> GhostObject2;

    /// Loaded.
    bool shoot = true;
    bool isPlayerLost = false;

    void IsAiming(Vec3 player) const;
    void FireProjectile(Vec3 player);
    void StopTurretSound() const;
    void SetLostFalse();
    /// Calls a search off after three seconds.
    Routine ReturnToIdle();

private:
    void OnCreate() override;

    bool IsMuzzleObstructed() const;
    void PitchBarrel(Vec3 player) const;
    Routine WaitAndShoot();
    Routine IsLostCount();

    Handle<AudioSource> turretSound_, shootSound_;
    Vec3 lastPlayerPos_;
};

}  // namespace quarry
