#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/Solid.h"

namespace quarry {

/// The simulation's side of a `Rigidbody`.
struct Body {
    explicit Body(Rigidbody& owner) : rigidbody(owner) {}
    static Body& Of(const Rigidbody& rigidbody) { return *rigidbody.body_; }

    bool IsDynamic() const { return !rigidbody.IsKinematic(); }
    bool IsAwake() const { return awakeIndex >= 0; }

    /// Jumps to where the transform is.
    void TakePose();
    /// Follows what others have done to the transform since `Show`. Returns whether they moved it.
    bool FollowTransform();
    void Show(const btTransform& shownPose);

    /// Works out the centre of mass and the inertia from the colliders, and hands the settings to Bullet.
    void Weigh();
    void Halt();

    /// The parts of a step: before the contacts are solved, after it, and last the move itself.
    void Accelerate(double seconds);
    void LimitVelocity();
    void Travel(double seconds);

    Rigidbody& rigidbody;
    /// Its transform is at the centre of mass.
    btRigidBody bullet{0, nullptr, nullptr};
    std::vector<Solid*> solids;

    /// Of the object's origin, now and one step ago.
    btTransform pose = btTransform::getIdentity();
    btTransform previousPose = btTransform::getIdentity();
    /// How many parents its object has.
    int depth = 0;

    bool enabled = false;
    bool changed = false;
    bool needsWeighing = true;

    int awakeIndex = -1;
    double restSeconds = 0;
    /// Scratch values of the step in progress.
    double travelShare = 1;
    bool restless = false;

private:
    void PlaceBullet();
    void RememberTransform();

    btVector3 centerOfMass_{0, 0, 0};
    Vec3 shownPosition_, shownLocalPosition_;
    Quat shownRotation_;
};

}  // namespace quarry
