/*
 * Casts two lines from the body, one ahead for a wall and one down from a point ahead for a step.
 * `Set` has to come before `Refresh`, which reads its handles and measures the capsule against the
 * height stored there.
 */
#include "player/ForwardCollision.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/Movement.h"

namespace quarry {

REFLECT(ForwardCollision, CONFIGURED(wallHeight, wallDistance, stepHeight, stepDistance, stepOffset, layerMask),
        STATE(Wall, Step));

void ForwardCollision::Set(Handle<Rigidbody> body, Handle<CapsuleCollider> capsule, float slopeLimit) {
    slopeLimit_ = slopeLimit;
    body_ = body;
    capsule_ = capsule;
    capsuleStartHeight_ = capsule->Height();
}

void ForwardCollision::Refresh() {
    wall_ = step_ = false;
    const Vec3 direction = body_->Rotation() * Movement::Axis::Both();
    if (direction == kZero) return;

    const auto probe = [&](Vec3 from, Vec3 along) {
        return Physics::Linecast(from, from + along, layerMask, Triggers::Ignore);
    };
    const Vec3 center = body_->Position();
    // Shrinks with the capsule: at half the starting height, the default reach of 0.95 becomes
    // 0.475.
    const float depth = (stepHeight - stepOffset) * capsule_->Height() / capsuleStartHeight_;
    wall_ = probe(center + kUp * wallHeight, direction * wallDistance).has_value();
    const auto tread = probe(center + direction * stepDistance, kDown * depth);
    step_ = tread && Angle(tread->normal, kUp) <= slopeLimit_;
}

}  // namespace quarry
