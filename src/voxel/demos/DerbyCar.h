#pragma once

#include "engine/scene/Behaviour.h"
#include "voxel/Voxel.h"

namespace quarry {
class Rigidbody;
class WheelCollider;
}  // namespace quarry

namespace Kubrix {

class Exploder;

/// A demolition-derby car, driven by the player or by a chaser that rams the other objects tagged "Car". Every
/// impact blasts voxels off. Its children are "Body" (a volume), "Exploder", "Wheels/WheelFL" and "Wheels/WheelFR",
/// and on the player's car "Main Camera".
class DerbyCar : public Behaviour {
public:
    struct AxleInfo {
        Handle<WheelCollider> leftWheel, rightWheel;
        bool motor = false;
        bool steering = false;
    };

    quarry::Color Color = kWhite;
    bool IsPlayerControlled = false;
    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0;
    /// Degrees.
    float maxSteeringAngle = 0;

    /// The chaser's, from -1 to 1.
    float steerAmount = 0;
    /// Seconds that the chaser has been all but still.
    float stuckTime = 0;
    /// Seconds that the chaser will go on backing off.
    float reverseTime = 0;
    Handle<DerbyCar> targetCar;
    /// It is being lifted and set back on its wheels.
    bool resetting = false;

    void OnCollisionEnter(const Collision& collision) override;

private:
    /// Each from -1 to 1.
    struct Controls {
        float steering = 0, throttle = 0;
    };

    void OnCreate() override;
    void OnFrame() override;

    void InitPhysics();
    Controls DriveByPlayer();
    Controls Chase();
    void PickTarget();
    void SteerAtTarget();
    void BackOffWhenStuck();
    void Apply(Controls controls);

    float Roll() const;
    void CountDownToReset();
    void TurnUpright();

    Handle<Rigidbody> rigidBody_;
    Handle<Exploder> exploder_;
    Handle<Transform> mainCamera_;
    Vec3 cameraStartPosition_;
    float resetTime_ = 0;
    Vec3 targetResetPosition_;
    Quat targetResetRotation_;
};

/// Keeps a car's shadow flat on the arena's floor while the car jumps or rolls over.
class DerbyShadow : public Behaviour {
private:
    void OnLateFrame() override;
};

}  // namespace Kubrix
