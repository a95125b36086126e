/*
 * Holds the enter, update, transition and exit steps for the states of an Enemy. Updates move the
 * enemy and set flags such as isRoaming, onAttackRange and onFollowRange; transitions turn these
 * flags into the next _state and clear those that would lead straight back. The flag isFollowing
 * comes from the enemy itself, once it notices its target. One timer_ serves all states in turn,
 * so a state that depends on it sets it on entry.
 */
#include "enemies/roamer/BaseEnemyStateMachine.h"

#include "core/Layers.h"
#include "enemies/FigureClips.h"
#include "enemies/Stats.h"
#include "enemies/roamer/Enemy.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "level/ExplosiveObject.h"

namespace quarry {

REFLECT(BaseEnemyStateMachine, CONFIGURED(enemy, minRotation), STATE(enter));

namespace {

using State = Enemy::State;

constexpr float kFade = 0.2f;
// Compared with a squared distance, so it has arrived within about 0.71 of the point.
constexpr float kArrivedSquared = 0.5f;

// Seconds.
constexpr float kRoamCheckInterval = 1;
constexpr float kLongestChase = 10;
constexpr float kFirstAttackDelay = 0.25f;
constexpr float kHoldGroundTime = 3;
constexpr float kTurnPause = 1.5f;

}  // namespace

void BaseEnemyStateMachine::Init_Enter() {
    enemy->_state = State::Idle;
}

void BaseEnemyStateMachine::Idle_Enter() {
    enemy->StartLooking();
    enemy->PlayAnimationByType(AnimationName::Idle, kFade);
    if (enemy->_behaviour.type == Enemy::BehaviourType::Roam) timer_.Set(enemy->_properties.moveRange.Get());
}

void BaseEnemyStateMachine::Idle_Update() {
    if (!timer_.Over() || enemy->_behaviour.type != Enemy::BehaviourType::Roam) return;
    // Without a point on the mesh it roams to where it stands, and Roam_Transition ends that at
    // once as an arrival.
    roamTarget_ = enemy->RandomPoint().value_or(enemy->position());
    enemy->isRoaming = true;
}

void BaseEnemyStateMachine::Idle_Transition() {
    if (enemy->isRoaming) enemy->_state = State::Roam;
    if (enemy->isFollowing) enemy->_state = State::Follow;
    DieWithoutHealth();
}

void BaseEnemyStateMachine::Roam_Enter() {
    enemy->navigation().speed = enemy->_speed.walk;
    RoamValidateDestination();
}

// Checks that nothing blocks the line from the eye to the roam point. The point is raised by half
// the body's height, so that the ground around it does not count as an obstacle. Roam_Update
// repeats the check every second, and a blocked line sends the enemy back to Idle.
void BaseEnemyStateMachine::RoamValidateDestination() {
    const float waist = enemy->Get<Collider>()->WorldBounds().Size().y / 2;
    validDestination_ = !Physics::Linecast(enemy->eyePointPosition(), roamTarget_ + kUp * waist, Mask::EnemyShots);
    timer_.Set(kRoamCheckInterval);
}

void BaseEnemyStateMachine::Roam_Update() {
    Animate(AnimationName::Walk, 0);
    if (timer_.Over()) RoamValidateDestination();
    const float angle = enemy->Rotate(DeltaTo(roamTarget_));
    // It turns first and walks only once it roughly faces the point.
    if (angle < minRotation && validDestination_) enemy->navigation().SetDestination(roamTarget_);
}

void BaseEnemyStateMachine::Roam_Transition() {
    if (!validDestination_ || SqrLength(DeltaTo(roamTarget_)) < kArrivedSquared) enemy->_state = State::Idle;
    if (enemy->isFollowing) enemy->_state = State::Follow;
    // Cleared on the way out, or Idle_Transition would send it straight back to Roam.
    enemy->isRoaming = enemy->_state == State::Roam;
    DieWithoutHealth();
}

void BaseEnemyStateMachine::Follow_Enter() {
    enemy->StopLooking();
    onSight_ = false;
    enemy->navigation().speed = enemy->_speed.run;
    timer_.Set(kLongestChase);
    // A countdown that is already set carries over from Attack, so changing states does not
    // postpone the next strike.
    if (!attackTimer_.set) RestartAttackTimer();
}

void BaseEnemyStateMachine::Follow_Update() {
    if (!enemy->target) return;
    Animate(AnimationName::Run, kFade);

    const Vec3 targetDelta = DeltaTo(enemy->target->Position());
    const bool inRange = SqrLength(targetDelta) < enemy->_distance.pow2Attack();
    if (onSight_) {
        enemy->navigation().SetDestination(enemy->target->Position());
        // Set only after the first turn towards the target is done, so Attack is not entered
        // before that.
        enemy->onAttackRange = inRange;
    } else {
        onSight_ = enemy->Rotate(targetDelta) < minRotation;
    }
    if (attackTimer_.Over() && inRange) Strike();
}

void BaseEnemyStateMachine::Follow_Transition() {
    // A chase ends after kLongestChase even with the target in view; Idle_Enter then starts
    // looking again.
    if (!enemy->target || timer_.Over()) enemy->_state = State::Idle;
    if (enemy->onAttackRange) enemy->_state = State::Attack;
    // The sight routine runs only while this is false, so it must be cleared before the enemy can
    // notice its target anew.
    if (enemy->_state != State::Follow) enemy->isFollowing = false;
    DieWithoutHealth();
}

void BaseEnemyStateMachine::Attack_Enter() {
    timer_.Set(enemy->_properties.lookRange.Get());
    if (!attackTimer_.set) attackTimer_.Set(kFirstAttackDelay);
}

void BaseEnemyStateMachine::Attack_Update() {
    if (!enemy->target) return;
    Animate(AnimationName::Run, kFade);

    const Vec3 targetDelta = DeltaTo(enemy->target->Position());
    const float angle = Angle(targetDelta, enemy->transform().Forward());
    const bool facing = angle <= minRotation;
    if (facing) AttackMovement(targetDelta);
    AttackRotation(targetDelta, angle);
    // Doubling the square stretches the range by about 1.41: with an attack distance of 5, it
    // attacks below 5 and chases again beyond about 7.07. The gap keeps it from flickering between
    // the two states. During a shot the flag stays as it is, so distance does not break off the
    // sequence.
    if (!enemy->isAttacking) enemy->onFollowRange = SqrLength(targetDelta) > 2 * enemy->_distance.pow2Attack();

    if (!attackTimer_.Over()) return;
    if (facing) {
        Strike();
    } else {
        // A strike that falls due while it faces away is forfeited, and a new interval begins.
        RestartAttackTimer();
    }
}

void BaseEnemyStateMachine::AttackMovement(Vec3 targetDelta) {
    if (SqrLength(targetDelta) <= enemy->_distance.pow2Stop()) {
        Halt();
        attackMoveTimer_.Set(kHoldGroundTime);
    } else if (attackMoveTimer_.Over()) {
        enemy->navigation().SetDestination(enemy->target->Position());
    }
}

// Once begun, a turn goes on each frame until the angle is below half a degree; then it rests for
// kTurnPause, which gives the target time to slip aside.
void BaseEnemyStateMachine::AttackRotation(Vec3 targetDelta, float angle) {
    if (!timer_.Over()) return;
    enemy->Rotate(targetDelta);
    if (angle < 0.5f) timer_.Set(kTurnPause);
}

void BaseEnemyStateMachine::Attack_Transition() {
    if (!enemy->target) enemy->_state = State::Idle;
    if (enemy->onFollowRange) enemy->_state = State::Follow;
    if (enemy->_state != State::Attack) enemy->onAttackRange = false;
    DieWithoutHealth();
}

void BaseEnemyStateMachine::Attack_Exit() {
    enemy->isAttacking = false;
}

// Only removes the object. The sound, the blocks and the pickup come from Enemy::Dead, which
// listens to the stats.
void BaseEnemyStateMachine::Dead_Enter() {
    Destroy(enemy->object());
}

Vec3 BaseEnemyStateMachine::DeltaTo(Vec3 point) const {
    return Flat(point - enemy->position());
}

void BaseEnemyStateMachine::Animate(std::string_view whileMoving, float fade) {
    const bool moving = enemy->navigation().Velocity() != kZero;
    enemy->PlayAnimationByType(moving ? whileMoving : AnimationName::Idle, moving ? fade : kFade);
}

void BaseEnemyStateMachine::Strike() {
    if (enemy->_properties.type == Enemy::Type::Spider) {
        enemy->_dependencies.explosive->Explode();
    } else {
        // The interval restarts when the sequence ends, not when it begins. Calls made in the
        // meantime are ignored by Enemy::Attack.
        enemy->Attack({this, &BaseEnemyStateMachine::RestartAttackTimer});
    }
}

void BaseEnemyStateMachine::RestartAttackTimer() {
    attackTimer_.Set(enemy->_properties.attackRange.Get());
}

void BaseEnemyStateMachine::Halt() {
    enemy->navigation().Warp(enemy->position());
}

// Transitions call this last, so that death overrides whatever state they chose. An enemy without
// stats does not die this way.
void BaseEnemyStateMachine::DieWithoutHealth() {
    const Handle<Stats> stats = enemy->_dependencies.stats;
    if (stats && !stats->Alive()) enemy->_state = State::Dead;
}

}  // namespace quarry
