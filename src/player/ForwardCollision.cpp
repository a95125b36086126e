#include "player/ForwardCollision.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/Movement.h"

namespace quarry {

REFLECT(ForwardCollision, CONFIGURED(wallHeight, wallDistance, stepHeight, stepDistance, stepOffset, layerMask),
        STATE(Wall, Step));

void ForwardCollision::Set(Handle<Rigidbody> body, Handle<CapsuleCollider> capsule) {
    body_ = body;
    capsule_ = capsule;
    capsuleStartHeight_ = capsule->Height();
}

void ForwardCollision::Refresh() {
    wall_ = step_ = false;
    const Vec3 direction = body_->Rotation() * Movement::Axis::Both();
    if (direction == kZero) return;

    const auto blocked = [&](Vec3 from, Vec3 along) {
        return Physics::Linecast(from, from + along, layerMask, Triggers::Ignore).has_value();
    };
    const Vec3 center = body_->Position();
    const float depth = (stepHeight - stepOffset) * capsule_->Height() / capsuleStartHeight_;
    wall_ = blocked(center + kUp * wallHeight, direction * wallDistance);
    step_ = blocked(center + direction * stepDistance, kDown * depth);
}

}  // namespace quarry
