/*
 * Casts a low box and then a high one from the walker along the stick's direction, turned by the
 * body's rotation, and keeps the low hit's normal when both strike something.
 */
#include "player/BounceEffect.h"

#include "core/Locator.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Movement.h"

namespace quarry {

REFLECT(BounceEffect, CONFIGURED(offset, distance, width, layerMask), STATE(IsBouncing, Normal));

void BounceEffect::OnCreate() {
    Locator::Add(this);
}

void BounceEffect::OnStart() {
    walker_ = GetInParents<FPSRigidBodyWalker>();
}

void BounceEffect::OnFrame() {
    const Vec3 stick = Movement::Axis::Both();
    if (stick == kZero) return;

    const Vec3 direction = walker_->rigidbody()->Rotation() * stick;
    const float radius = walker_->capsule()->Radius() * width;
    const float halfHeight = walker_->capsule()->Height() / 2;
    const auto cast = [&](float raise, float boxHalfHeight, float range) {
        return Physics::BoxCast(walker_->position() + kUp * raise, {radius, boxHalfHeight, radius}, direction, {},
                                range, layerMask, Triggers::Ignore);
    };

    const auto low = cast(offset, halfHeight - offset, distance);
    // With height 2 and offset 0.25, the low box spans -0.5 to 1 around the body's centre and the
    // high one 0 to 2, so an obstacle that ends below the centre is no wall.
    isBouncing_ = low && cast(halfHeight, halfHeight, 2 * distance);
    if (isBouncing_) normal_ = low->normal;
}

}  // namespace quarry
