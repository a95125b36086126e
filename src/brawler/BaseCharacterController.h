#pragma once

#include <functional>
#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

/// A character with no state machine of its own: it hangs its behaviour on the states of its animator, which it
/// polls every physics step. A state that comes and goes between two steps is never seen.
class BaseCharacterController : public Behaviour, public LookAtHandler {
public:
    /// While it is set, the character faces and watches it.
    Handle<Object> targetEnemy;
    /// The level direction that it wants to face.
    Vec3 desiredOrientation;
    /// Both ease towards 1 while there is a target, and towards 0 otherwise.
    float IKWeight = 0;
    float MotionType = 0;
    /// Seconds; a subclass keeps it.
    float timeSpentInIdle = 0;

protected:
    static constexpr int idleStateHash = StateHash("Base Layer.Idle");
    static constexpr int restlessStateHash = StateHash("Base Layer.Idle_Restless");
    static constexpr int stopStateHash = StateHash("Base Layer.Stop");
    static constexpr int locoStateHash = StateHash("Base Layer.Locomotion");
    static constexpr int changeDirRunStateHash = StateHash("ChangeDir.Running");
    static constexpr int changeDirIdleStateHash = StateHash("ChangeDir.Idle");
    static constexpr int punchStateHash = StateHash("Combat.Punch");
    static constexpr int kickStateHash = StateHash("Combat.Kick");
    static constexpr int damageStateHash = StateHash("Damage.Reactions");

    template <class Argument>
    using ActionByState = std::unordered_map<int, std::function<void(Argument)>>;

    void OnCreate() override;
    void OnPhysicsStep() override;

    void UpdateOreintation();
    virtual void UpdateOrientationCasual();
    virtual void UpdateOrientationAttack();

    Handle<Animator> animController;
    AnimatorStateInfo currentBaseState;

    /// Leaving comes first and is given the new state; entering is given the old one.
    ActionByState<const AnimatorStateInfo&> LeaveState;
    ActionByState<const AnimatorStateInfo&> EnterState;
    /// Given the seconds of the step.
    ActionByState<float> UpdateState;

private:
    void OnLookAtPass() override;
    float EasedTowardsTarget(float weight) const;
};

}  // namespace quarry
