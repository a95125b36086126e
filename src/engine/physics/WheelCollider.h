#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class Rigidbody;
struct RaycastHit;

/// A sprung wheel of the body above it: a ray down from its object, where the hub sits when fully pressed in.
/// Spring and tyre are tuned to the wheel's share of the body's mass, so the defaults suit any car.
class WheelCollider : public Behaviour {
public:
    float radius = 0.5f;
    /// How far the hub can drop below the object. Under the car's own weight it hangs half way.
    float suspensionDistance = 0.3f;
    /// 1 settles without a bounce.
    float damping = 0.6f;
    /// The most that the tyre can push along the ground, as a multiple of the load on it.
    float grip = 1.2f;

    /// Degrees to the right.
    float steerAngle = 0;
    /// Positive drives forward.
    float motorTorque = 0;

    bool IsGrounded() const { return grounded_; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float SuspensionForce(const RaycastHit& ground, Vec3 velocity) const;
    Vec3 TyreForce(const RaycastHit& ground, Vec3 velocity) const;
    float CarriedMass() const;

    Handle<Rigidbody> body_;
    int wheelCount_ = 1;
    bool grounded_ = false;
};

}  // namespace quarry
