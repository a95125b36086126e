#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// A helicopter's turret attack: it comes down, faces the player and fires salvos.
class HelicopterAttack : public Behaviour {
public:
    /// What its sight and its aim can meet.
    LayerMask layerMask;
    /// Where the helicopter looks from, in every state.
    Handle<Transform> turretPointTransform;
    Handle<Transform> turretGunTransform;
    /// The muzzle.
    Handle<Transform> bulletInstantiationTransform;
    /// Optional: marks where each shot was aimed.
    Handle<Transform> ghostObject;
    /// Degrees by which the gun points down.
    float minimumTurretRotation = 5;
    float maximumTurretRotation = 30;
    float heightOffset = 0;
    float inaccuracyDegree = 0;
    /// Seconds between the bullets of a salvo, and from the start of one salvo to the next.
    float rateBetweenBullets = 0.2f;
    float rateBetweenShots = 5;
    float numberOfBulletsPerShot = 10;
    /// From losing sight of the player.
    float secondsToStartSearching = 5;

    /// The turret is at work.
    bool checkForPlayerInSight = false;

    void StartAttackingMode();
    /// A countdown to a search carries on.
    void StopAttackingMode();

    /// What the helicopter sees when it looks towards the player.
    std::optional<RaycastHit> LookForPlayer(LayerMask layers) const;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Only pitches the gun: the salvos keep their own time.
    void RotateTurretAndShoot() const;
    Routine ChangeToSearchMode();
    Routine StartShooting();
    Routine Shots();
    void Shoot() const;

    Handle<Transform> playerTransform_;
    /// How far it sees and shoots.
    float attackDistance_ = 0;
    /// The player has been seen since sight was last lost.
    bool waitStarted_ = false;
    RoutineHandle salvos_, salvo_, countdown_;
};

}  // namespace quarry
