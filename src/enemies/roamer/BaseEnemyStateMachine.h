#pragma once

#include "core/Timer.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class Enemy;

/// What an `Enemy` does in each of its states. Of the tests in a transition, the last that holds wins.
class BaseEnemyStateMachine : public Behaviour {
public:
    Handle<Enemy> enemy;
    /// Degrees within which it counts as facing its goal.
    float minRotation = 10;

    /// The present state has not been entered yet.
    bool enter = false;

    void Init_Enter();

    void Idle_Enter();
    void Idle_Update();
    void Idle_Transition();

    void Roam_Enter();
    void Roam_Update();
    void Roam_Transition();
    void Roam_Exit() { Halt(); }

    void Follow_Enter();
    void Follow_Update();
    void Follow_Transition();
    void Follow_Exit() { Halt(); }

    void Attack_Enter();
    void Attack_Update();
    void Attack_Transition();
    void Attack_Exit();

    void Dead_Enter();

private:
    void RoamValidateDestination();
    void AttackMovement(Vec3 targetDelta);
    void AttackRotation(Vec3 targetDelta, float angle);

    /// Along the ground.
    Vec3 DeltaTo(Vec3 point) const;
    void Animate(std::string_view whileMoving, float fade);
    void Strike();
    void RestartAttackTimer();
    void Halt();
    void DieWithoutHealth();

    /// While following: it has turned to the target, and now runs after it.
    bool onSight_ = false;
    bool validDestination_ = false;
    Vec3 roamTarget_;

    /// Each state's own clock: the rest, the next look at the roam point, the chase, the next turn.
    Timer timer_;
    Timer attackTimer_;
    /// How long it holds its ground once it has come close enough.
    Timer attackMoveTimer_;
};

}  // namespace quarry
