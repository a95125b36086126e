#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSPlayer;
class CameraKick;

/// On the weapon holder: turns it with the camera, a little late, and rocks it in step with the walk.
class GunSway : public Behaviour {
public:
    Handle<Object> playerObj;
    float swayAmount = 1;
    float rollSwayAmount = 1;
    /// Seconds by which the weapon trails a turn.
    float dampSpeed = 0.06f;
    /// From 0 to 1.
    float walkBobYawAmount = 1, walkBobRollAmount = 1, sprintBobYawAmount = 1, sprintBobRollAmount = 1;

private:
    struct Strength {
        float limit, speed, roll;
    };

    void OnStart() override;
    void OnLateFrame() override;

    Strength CurrentStrength() const;
    Vec3 Lag();
    Vec3 Rock();

    Handle<FPSPlayer> player_;
    Handle<CameraKick> rig_;
    /// Pitch, yaw, and the slower yaw that rolls the weapon into a turn.
    Vec3 trailing_, trailingVelocity_;
    float bobYaw_ = 0, bobRoll_ = 0;
};

}  // namespace quarry
