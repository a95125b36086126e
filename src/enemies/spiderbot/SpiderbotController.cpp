/*
 * Thinks at intervals: each thought picks a state from the distance to the target, triggers the
 * matching animation and, while chasing, sends the agent to the target's current position. Coming
 * within attack range starts a single fuse that sets off the explosive and then hides the body.
 * The body is also hidden once Stats no longer reports it alive.
 */
#include "enemies/spiderbot/SpiderbotController.h"

#include "enemies/Stats.h"
#include "enemies/Targets.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/reflect/Reflect.h"
#include "level/ExplosiveObject.h"
#include "level/PointSystemManager.h"

namespace quarry {

REFLECT_ENUM(SpiderbotController::SpiderState, Idle, Chase, Attack, Dead);
REFLECT(SpiderbotController, CONFIGURED(target, minimalCalls, timeBetweenCalls, listenRange, attackRange),
        STATE(spiderState, isAttacking), OPERATIONS(Explode));

void SpiderbotController::OnStart() {
    if (!target) target = FindPlayer();
}

void SpiderbotController::OnFrame() {
    time_ += Time::Delta();
    if (!target || (minimalCalls && time_ < timeBetweenCalls)) return;
    time_ = 0;

    ChooseState();
    Act();
    if (isAttacking) Get<NavMeshAgent>()->SetDestination(target->Position());
    if (!Get<Stats>()->Alive()) HideBody();
}

void SpiderbotController::ChooseState() {
    // With the default ranges, 5 units gives Idle, 3 gives Chase and 2 gives Attack. At exactly 4
    // no branch applies and the previous state stays.
    const float distanceToTarget = Distance(transform().Position(), target->Position());
    if (distanceToTarget > listenRange) {
        spiderState = SpiderState::Idle;
    } else if (distanceToTarget <= attackRange) {
        spiderState = SpiderState::Attack;
    } else if (distanceToTarget < listenRange) {
        spiderState = SpiderState::Chase;
    }
}

void SpiderbotController::Act() {
    // Each of the animator's states has a trigger of the same name.
    const char* motion = spiderState == SpiderState::Chase    ? "Walk"
                         : spiderState == SpiderState::Attack ? "Jump"
                                                              : "Idle";
    const auto animator = Get<Animator>();
    // Everything below belongs to a change of motion, so `isAttacking` keeps its value while the
    // animator already shows the right state.
    if (animator->CurrentState().IsName(motion)) return;

    animator->SetTrigger(motion);
    isAttacking = spiderState == SpiderState::Chase;
    if (spiderState == SpiderState::Attack && !std::exchange(jumped_, true)) Start("Explode", Explode());
}

Routine SpiderbotController::Explode() {
    co_await WaitForSeconds(0.5f);
    // The level may end during the half second of the jump; then nothing goes off here.
    if (PointSystemManager::LevelHasEnded()) co_return;
    Get<ExplosiveObject>()->Explode();
    co_await WaitForSeconds(0.5f);
    HideBody();
}

void SpiderbotController::HideBody() {
    if (const Handle<Transform> body = transform().Child(0)) body->object().SetActive(false);
}

}  // namespace quarry
