#pragma once

#include <optional>

#include "enemies/RedFlash.h"
#include "enemies/roamer/BaseEnemy.h"

namespace quarry {

/// The usual enemy on foot, which finds its way on the navigation mesh. These are the things that it can do;
/// its `EnemyStateMachine` decides when.
class Enemy : public BaseEnemy {
public:
    /// Looks for the target twice a second, until it follows it or stops looking.
    void StartLooking();
    void StopLooking();
    /// One look, now.
    void OriginalSetFollow();
    /// Makes it chase the target, if it may.
    void SetFollow();

    /// Aims, fires and then calls `onAttackOver`. Ignored during another attack.
    void Attack(Callback<> onAttackOver);
    /// Only flashes it red; its `Stats` takes the damage.
    void Damage() { flash_.Play(*this); }
    /// Leaves the cubes and the pickup behind. Removing the body is up to the state machine.
    void Dead();

    /// One frame's turn towards a direction; returns the angle before it.
    float Rotate(Vec3 targetDelta);
    /// A place on the navigation mesh near where it started.
    std::optional<Vec3> RandomPoint() const;
    void PlayAnimationByType(std::string_view name, float fade);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnDamage(float /*amount*/, Vec3 /*direction*/, Vec3 /*position*/) { SetFollow(); }
    bool MayFollow() const { return _behaviour.attack && target; }
    bool SeesTarget() const;
    Routine SetFollowByDistance();
    Routine AttackSequence(Callback<> onAttackOver);
    void DropPickup() const;

    RedFlash flash_;
};

}  // namespace quarry
