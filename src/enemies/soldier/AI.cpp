/*
 * Drives a soldier with routines: OnEnable starts a patrol or a standing watch, and both call
 * Spots on each physics step and await AttackPlayer once the target is seen. AttackPlayer then
 * runs frame by frame, closing in, shooting or searching until `timeout` runs out, and hands
 * control back to the routine that awaited it. CanSeeTarget feeds all of this: it refreshes the
 * distance, the sight range and whether head or body was seen, which CloseIn relies on.
 */
#include "enemies/soldier/AI.h"

#include "core/Layers.h"
#include "core/Locator.h"
#include "enemies/FigureClips.h"
#include "enemies/soldier/AutoWayPoint.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSRigidBodyWalker.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

REFLECT(AI,
        CONFIGURED(randomSpawnChance, targetPlayer, Mine, doPatrol, patrolOnce, walkOnPatrol, firstWayPoint,
                   pickNextWaypointDistance, runSpeed, walkSpeed, rotationSpeed, pushPower, Gravity, attackRange,
                   listenRange, sneakRangeMod, eyeHeight, shootRange, shootAngle, dontComeCloserRange, delayShootTime,
                   shotDuration, animation, walkAnimSpeed, runAnimSpeed, shootAnimSpeed, target),
        STATE(attackRangeAmt, heardPlayer, sawPlayer, Exploded, lastVisiblePlayerPosition, timeout, curWayPoint),
        OPERATIONS(CanSeeTarget));

namespace {

constexpr float kSearchSeconds = 3;
constexpr float kLookInterval = 0.75f;

// Factors on its sight.
constexpr float kAfterHearing = 6;
constexpr float kAfterSeeing = 3;
constexpr float kAgainstProne = 0.75f;

}  // namespace

void AI::OnEnable() {
    if (!animation) animation = GetInChildren<Animation>();
    timeout = kSearchSeconds;
    // A roll above the chance removes the object: with 0.25, a roll of 0.6 does. Returning here
    // keeps the rest from starting routines on it.
    if (Random().Real() > randomSpawnChance) return Destroy(object());

    PrepareFigureClips(*animation, {walkAnimSpeed, runAnimSpeed, shootAnimSpeed});
    if (Mine) animation->State(AnimationName::Idle).wrapMode = WrapMode::Once;
    controller_ = Get<CharacterController>();
    attackRangeAmt = attackRange;
    ChooseTarget();

    StopAllRoutines();
    curWayPoint = doPatrol ? firstWayPoint : nullptr;
    Start(curWayPoint ? Patrol() : StandWatch());
    if (!targetPlayer) object().SetLayer(Layer::FallingProps);
}

void AI::ChooseTarget() {
    walker_ = FindFirst<FPSRigidBodyWalker>();
    if (!target && walker_ && targetPlayer) target = walker_->transform();
}

void AI::OnPhysicsStep() {
    // A steady fall, not an accelerating one: at a Gravity of 8 it drops 8 units a second however
    // long it is in the air.
    if (controller_ && !controller_->IsGrounded()) controller_->Move(kDown * Gravity * Time::Delta());
}

void AI::OnControllerHit(const ControllerHit& hit) {
    const Handle<Rigidbody> body = hit.rigidbody;
    if (!body || body->IsKinematic() || body->object().Layer() == Layer::Player || hit.moveDirection.y < -0.3f) return;
    body->SetVelocity(Flat(hit.moveDirection) * pushPower);
}

bool AI::CanSeeTarget() {
    if (!target || !walker_) return false;

    // The range is worked out before Listen, so a shot heard in this look lengthens the sight from
    // the next look on.
    attackRangeAmt = SightRange();
    targetDistance_ = Distance(transform().Position(), target->Position());
    Listen();
    if (attackRangeAmt < targetDistance_) return false;

    const Transform& head = walker_->leanObj->transform();
    const auto seen = Physics::Raycast(Eye(), head.Position() - Eye(), attackRangeAmt, Mask::EnemyShots);
    if (!seen) return false;

    // The ray is aimed at the leaning head. Meeting the target's own transform first counts as
    // seeing the body, meeting the head is noted here for CloseIn, and anything else hides the
    // player.
    pursueTarget_ = seen->transform() != target;
    const bool visible = !pursueTarget_ || &seen->transform() == &head;
    sawPlayer |= visible;
    return visible;
}

float AI::SightRange() const {
    // With an attackRange of 30 it sees a crouching player at 12 units and a prone one at 9; once
    // it has seen the player before, at 36 and 27.
    const float posture = walker_->crouched ? sneakRangeMod : walker_->prone ? sneakRangeMod * kAgainstProne : 1;
    return attackRange * posture * (sawPlayer ? kAfterSeeing : 1);
}

void AI::Listen() {
    // `heardPlayer` latches, so the sixfold sight is applied once and not again with each shot.
    if (heardPlayer || targetDistance_ >= listenRange) return;
    const auto inventory = Locator::Get<PlayerWeapons>();
    const Handle<Weapon> weapon = inventory ? inventory->activeWeapon : nullptr;
    heardPlayer = weapon && weapon->shooting && !weapon->silentShots;
    if (heardPlayer) attackRange *= kAfterHearing;
}

bool AI::Spots() {
    if (!controller_->IsGrounded()) {
        controller_->SimpleMove(-transform().Up());
        return false;
    }
    if (!target || Time::Now() <= lastSearchTime_ + kLookInterval) return false;
    lastSearchTime_ = Time::Now();
    return CanSeeTarget();
}

Routine AI::StandWatch() {
    for (;;) {
        if (!Mine) animation->CrossFade(AnimationName::Idle, kFigureFade);
        if (Spots()) co_await AttackPlayer();
        co_await WaitForPhysicsStep();
    }
}

Routine AI::Patrol() {
    for (;;) {
        const Vec3 waypoint = curWayPoint->transform().Position();
        if (Distance(transform().Position(), waypoint) < pickNextWaypointDistance) {
            if (patrolOnce && curWayPoint->IsLast()) break;
            curWayPoint = PickNextWaypoint(curWayPoint);
        }
        if (Spots()) co_await AttackPlayer();

        speedAmt_ = walkOnPatrol ? walkSpeed : runSpeed;
        MoveTowards(waypoint);
        co_await WaitForPhysicsStep();
    }
    co_await StandWatch();
}

Handle<AutoWayPoint> AI::PickNextWaypoint(Handle<AutoWayPoint> current) {
    // Walks the chain up and down. With three stops, stop 3 turns the walk round and asks for 2,
    // then 1, where it turns again. If the wanted stop is not connected, the current one is kept
    // and the direction does not change.
    const bool turning = countBackwards_ ? current->waypointNumber == 1 : current->IsLast();
    const bool backwards = countBackwards_ != turning;
    const int wanted = current->waypointNumber + (backwards ? -1 : 1);
    for (auto next = current->connected.rbegin(); next != current->connected.rend(); ++next) {
        if (!*next || (*next)->waypointNumber != wanted) continue;
        countBackwards_ = backwards;
        return *next;
    }
    return current;
}

Routine AI::AttackPlayer() {
    for (;;) {
        if (CanSeeTarget()) {
            if (CloseIn()) co_await Shoot();
        } else if (timeout > 0 && target) {
            SearchPlayer(lastVisiblePlayerPosition);
        } else if (!CanSeeTarget()) {  // as in a search step
            speedAmt_ = walkSpeed;
            co_return;
        }
        co_await NextFrame();
    }
}

// Relies on the distance and the head-or-body choice of a CanSeeTarget that has just succeeded. By
// default it approaches from beyond 5 units, turns on the spot when nearer, and may shoot below 15
// units within 3 degrees.
bool AI::CloseIn() {
    const Transform& seen = pursueTarget_ ? walker_->leanObj->transform() : *target;
    lastVisiblePlayerPosition = seen.Position() + kDown * 0.25f;
    speedAmt_ = runSpeed;
    timeout = kSearchSeconds;

    if (targetDistance_ > dontComeCloserRange) {
        MoveTowards(lastVisiblePlayerPosition);
    } else {
        RotateTowards(lastVisiblePlayerPosition);
    }
    const Vec3 toPlayer = Flat(lastVisiblePlayerPosition - transform().Position());
    return targetDistance_ < shootRange && Angle(transform().Forward(), toPlayer) < shootAngle;
}

void AI::SearchPlayer(Vec3 position) {
    // It looks again first, with the sight that a shot heard at the last look has lengthened. Time only runs out on
    // the way: once there, it waits for the player to show again.
    speedAmt_ = runSpeed;
    if (timeout > 0 && !CanSeeTarget() && !MoveTowards(position)) timeout -= Time::Delta();
}

Routine AI::Shoot() {
    animation->CrossFade(AnimationName::Aim, kFigureFade);
    speedAmt_ = 0;
    SetSpeed(0);
    co_await WaitForSeconds(delayShootTime);

    if (Mine) {
        // AttackPlayer can come back here while it still sees the player; the flag lets the charge
        // go off once.
        if (!std::exchange(Exploded, true)) object().Broadcast("Explode");
        co_return;
    }
    object().Broadcast("Fire");
    animation->Play(AnimationName::Fire);
    // With a clip of 1 second, a delay of 0.35 and no extra pause, it waits between 0.65 and 1.4
    // seconds before the next attack step.
    const float recoil = animation->State(AnimationName::Fire).Length() - delayShootTime;
    co_await WaitForSeconds(recoil + Random().Real(shotDuration, shotDuration + 0.75f));
    animation->CrossFade(AnimationName::Aim, kFigureFade);
}

bool AI::MoveTowards(Vec3 position) {
    const Vec3 direction = Flat(position - transform().Position());
    if (Length(direction) < 0.5f) {
        SetSpeed(0);
        return true;
    }
    Turn(direction, rotationSpeed);

    // It slows down while it still faces away.
    const float speed = speedAmt_ * Clamp01(Dot(transform().Forward(), Normalize(direction)));
    // At 60 degrees off course half the speed is left, and at 90 or more it turns on the spot.
    controller_->SimpleMove(transform().Forward() * speed);
    SetSpeed(speed);
    return false;
}

void AI::RotateTowards(Vec3 position) {
    SetSpeed(0);
    const Vec3 direction = Flat(position - transform().Position());
    if (Length(direction) >= 0.1f) Turn(direction, rotationSpeed * 10);
}

void AI::Turn(Vec3 direction, float rate) {
    // Covers a share of the angle that is left, not a fixed step: at a rate of 5 and 0.02 seconds,
    // a tenth. Only the yaw is kept, so the soldier stays upright.
    const Quat turned = Slerp(transform().Rotation(), LookRotation(direction), rate * Time::Delta());
    transform().SetAngles({0, EulerAngles(turned).y, 0});
}

void AI::SetSpeed(float speed) {
    using namespace AnimationName;
    animation->CrossFade(speed > walkSpeed ? RunArmed : speed > 0 ? Walk : Idle, kFigureFade);
}

}  // namespace quarry
