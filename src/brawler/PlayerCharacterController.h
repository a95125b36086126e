#pragma once

#include <array>
#include <map>

#include "brawler/AttackLimb.h"
#include "brawler/BaseCharacterController.h"

namespace quarry {

/// The fighter that the player steers. It turns itself and sets its animator's parameters; the clips move it.
class PlayerCharacterController : public BaseCharacterController {
public:
    /// How fast `Velocity` follows the input, a second.
    float decelerationSpeed = 5;
    /// Degrees a second.
    float turnRate = 720;
    float timeTillRestless = 5;

    /// The input as (sideways, 0, forward), smoothed and as it is.
    Vec3 Velocity;
    Vec3 rawVelocity;
    float speed = 0;
    float rawSpeed = 0;
    /// Set from the press until the animator has left the punch or the kick.
    Handle<AttackLimb> currentAttackLimb;

private:
    struct Attack;

    static const std::array<Attack, 2> kAttacks;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void UpdateOrientationCasual() override;

    void AssignStateActions();
    void UpdateIdle(float seconds);
    void UpdateLocomotion();
    void TurnAndAttack();
    void UpdateAttack();
    void BeginAttack(const Attack& attack);
    void EndAttack(const Attack& attack);
    Vec3 InputSeenFromCamera() const;

    std::map<eAttackLimb, Handle<AttackLimb>> attackLimbs_;
    /// Steps of locomotion in a row without input.
    int stopFrameCount_ = 0;
};

}  // namespace quarry
