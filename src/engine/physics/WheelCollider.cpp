#include "engine/physics/WheelCollider.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kGravity = -Physics::kGravity.y;
/// The share of the sideways speed that a tyre takes away in a step. More would make the wheels fight each other.
constexpr float kSideGrip = 0.4f;
/// As a share of the load.
constexpr float kRollingResistance = 0.05f;

}  // namespace

REFLECT(WheelCollider, CONFIGURED(radius, suspensionDistance, damping, grip),
        STATE(steerAngle, motorTorque, IsGrounded));

void WheelCollider::OnStart() {
    body_ = GetInParents<Rigidbody>();
    if (body_) wheelCount_ = static_cast<int>(body_->object().GetAllInChildren<WheelCollider>().size());
}

void WheelCollider::OnPhysicsStep() {
    if (!body_ || (body_->IsSleeping() && motorTorque == 0)) return;

    const auto hits = Physics::RaycastAll(transform().Position(), -transform().Up(), suspensionDistance + radius,
                                          Physics::kDefaultLayers, Triggers::Ignore);
    const auto ground = std::ranges::find_if(hits, [&](const RaycastHit& hit) {
        return hit.rigidbody != body_ && Physics::LayersCollide(object().Layer(), hit.object().Layer());
    });
    grounded_ = ground != hits.end();
    if (!grounded_) return;

    const Vec3 velocity = body_->PointVelocity(ground->point);
    const float load = SuspensionForce(*ground, velocity);
    const Vec3 traction = ClampLength(TyreForce(*ground, velocity), grip * load);
    // At the hub rather than at the ground, or every sharp turn would roll the car.
    body_->AddForceAtPosition(ground->normal * load + traction, ground->point + transform().Up() * radius);
}

float WheelCollider::CarriedMass() const {
    return body_->Mass() / static_cast<float>(wheelCount_);
}

float WheelCollider::SuspensionForce(const RaycastHit& ground, Vec3 velocity) const {
    // A shorter spring would be too stiff for the length of a step.
    constexpr float kShortestTravel = 0.1f;
    const float stiffness = 2 * kGravity / std::max(suspensionDistance, kShortestTravel);
    const float pressed = suspensionDistance + radius - ground.distance;
    const float braking = 2 * damping * std::sqrt(stiffness) * Dot(velocity, ground.normal);
    return CarriedMass() * std::max(0.f, stiffness * pressed - braking);
}

Vec3 WheelCollider::TyreForce(const RaycastHit& ground, Vec3 velocity) const {
    const Vec3 heading = transform().Rotation() * Euler(0, steerAngle, 0) * kForward;
    const Vec3 forward = Normalize(ProjectOnPlane(heading, ground.normal));
    const Vec3 side = Cross(ground.normal, forward);
    const float toHalt = kSideGrip * CarriedMass() / Time::Step();
    const float mostResistance = kRollingResistance * CarriedMass() * kGravity;
    const float resistance = Clamp(Dot(velocity, forward) * toHalt, -mostResistance, mostResistance);
    return forward * (motorTorque / radius - resistance) - side * Dot(velocity, side) * toHalt;
}

}  // namespace quarry
