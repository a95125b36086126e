#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Animation;
class AutoWayPoint;
class CharacterController;
class FPSRigidBodyWalker;

/// The soldier's brain. It stands watch or patrols, closes in on a player whom it sees, shoots, and searches where
/// it lost them. It walks in straight lines, so it suits open ground. Its gun hears of a shot by the message "Fire".
class AI : public Behaviour {
public:
    /// The chance that it is there at all.
    float randomSpawnChance = 1;
    bool targetPlayer = true;
    /// It sets off its charge with the message "Explode" in place of shooting.
    bool Mine = false;

    bool doPatrol = true;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    Handle<AutoWayPoint> firstWayPoint;
    float pickNextWaypointDistance = 2;

    float runSpeed = 6, walkSpeed = 1;
    float rotationSpeed = 5;
    /// The speed that it gives to loose things in its way.
    float pushPower = 5;
    float Gravity = 8;

    /// How far it sees. Hearing a shot and being hit both raise it for good.
    float attackRange = 30;
    float listenRange = 30;
    /// The share of its sight that is left against a crouching player.
    float sneakRangeMod = 0.4f;
    float eyeHeight = 2;

    float shootRange = 15;
    /// Degrees within which it must face the player to shoot.
    float shootAngle = 3;
    float dontComeCloserRange = 5;
    /// Seconds of aiming before a shot, and of extra pause after it.
    float delayShootTime = 0.35f, shotDuration = 0;

    /// With none, the first among its children.
    Handle<Animation> animation;
    float walkAnimSpeed = 1, runAnimSpeed = 1, shootAnimSpeed = 1;

    Handle<Transform> target;
    /// How far it saw at its last look.
    float attackRangeAmt = 30;
    bool heardPlayer = false, sawPlayer = false;
    bool Exploded = false;
    Vec3 lastVisiblePlayerPosition;
    /// Seconds of search left.
    float timeout = 3;
    Handle<AutoWayPoint> curWayPoint;

    Vec3 Eye() const { return transform().Position() + kUp * eyeHeight; }
    bool CanSeeTarget();

    void OnControllerHit(const ControllerHit& hit) override;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void ChooseTarget();
    void Listen();
    float SightRange() const;
    /// A look around, if it stands on the ground and has not looked for a while.
    bool Spots();

    Routine StandWatch();
    Routine Patrol();
    Routine AttackPlayer();
    Routine Shoot();
    /// One step towards the player whom it sees; returns whether it can shoot.
    bool CloseIn();
    void SearchPlayer(Vec3 position);
    Handle<AutoWayPoint> PickNextWaypoint(Handle<AutoWayPoint> current);

    /// One step; returns whether it has arrived.
    bool MoveTowards(Vec3 position);
    void RotateTowards(Vec3 position);
    void Turn(Vec3 direction, float rate);
    /// Chooses the animation.
    void SetSpeed(float speed);

    Handle<CharacterController> controller_;
    Handle<FPSRigidBodyWalker> walker_;
    float targetDistance_ = 0;
    /// At its last look it saw the player's leaning head rather than the body.
    bool pursueTarget_ = false;
    float lastSearchTime_ = 0;
    float speedAmt_ = 1;
    bool countBackwards_ = false;
};

}  // namespace quarry
