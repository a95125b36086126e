#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class CameraKick;
class FPSRigidBodyWalker;

/// A wave that runs while the player walks. `Ironsights` sets its speed and its size every frame.
class HeadBob : public Behaviour {
public:
    float bobbingSpeed = 0;   ///< radians a second
    float bobbingAmount = 0;  ///< units
    /// From -1 to 1, and 0 while the player stands.
    float waveslice = 0;
    /// How far the wave has moved the head.
    float translateChange = 0;

protected:
    /// Moves the wave on by one frame, and returns whether it has just come round.
    bool Advance();
    bool Walking() const;
    /// How hard the player pushes the controls, from 0 to 1.
    float Effort() const;
    /// Follows `target` smoothly, and returns how far it has got.
    float Damp(float target, float seconds);

    Handle<FPSRigidBodyWalker> walker_;
    Handle<CameraKick> rig_;
    float dampOrg_ = 0;

    void OnStart() override;

private:
    float timer_ = 0;
    float dampVelocity_ = 0;
};

/// Sways the head from side to side.
class HorizontalBob : public HeadBob {
private:
    void OnFrame() override;
};

/// Holds the head at the height of the posture, nods it with each footstep, and breathes when the player stands.
class VerticalBob : public HeadBob {
public:
    /// Degrees in a hundredth of a second.
    float pitchingAmount = 0, yawingAmount = 0, rollingAmount = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 Nod();
    float Breath() const;

    float timerRoll_ = 0;
    Vec3 nodVelocity_;
};

}  // namespace quarry
