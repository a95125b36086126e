#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Transform.h"

namespace quarry {

struct Body;

/// The first two act over the next physics step, the last two at once. The second of each pair ignores the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// A choice of the world's axes.
struct Axes {
    bool x = false, y = false, z = false;

    static constexpr Axes All() { return {true, true, true}; }
    bool operator==(const Axes&) const = default;
};

/// Puts an object, with the colliders on and below it, under the control of the simulation. Writing its transform,
/// or moving a parent, carries the body along. Switching the object off brings it to rest.
/// Numbers that are not finite are refused with an error.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// The share of the velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians a second.
    float maxAngularVelocity = 7;
    /// Between physics steps the transform glides from the last pose but one to the last, for a smooth camera.
    bool interpolate = false;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    bool UsesGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body goes only where it is put, and pushes the others aside.
    bool IsKinematic() const { return isKinematic_; }
    void SetKinematic(bool isKinematic);

    /// The axes along which, and about which, the simulation leaves it alone.
    Axes FrozenPosition() const { return frozenPosition_; }
    void SetFrozenPosition(Axes axes);
    Axes FrozenRotation() const { return frozenRotation_; }
    void SetFrozenRotation(Axes axes);
    void FreezeRotation(bool frozen) { SetFrozenRotation({frozen, frozen, frozen}); }

    /// From the object's origin, along its axes and unscaled. With none, the middle of its colliders.
    std::optional<Vec3> CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(std::optional<Vec3> center);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    Vec3 PointVelocity(Vec3 worldPoint) const;

    /// Forces do nothing to a body that is kinematic or inactive.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// About the object's own axes.
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `center`, fading to nothing at `radius` (0 for no fading). The push comes as if from
    /// `upwardsModifier` further down, which throws things into the air.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// The simulated pose, which an interpolated transform trails.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Moves it at once. A kinematic body also drags along what rests on it during the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// A body at rest falls asleep and costs nothing, until it is touched, pushed or moved.
    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

private:
    friend struct Body;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// The body with every change so far applied.
    Body& Synced() const;
    bool CanBePushed(Vec3 amount) const;
    void Reconfigure();

    float mass_ = 1;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Axes frozenPosition_;
    Axes frozenRotation_;
    std::optional<Vec3> centerOfMass_;
    std::unique_ptr<Body> body_;
};

}  // namespace quarry
