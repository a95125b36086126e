#pragma once

#include "engine/physics/Collider.h"

namespace quarry {

/// What `OnControllerHit` is told of each thing that a move ran into.
struct ControllerHit {
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    /// Where the controller was heading, of length 1.
    Vec3 moveDirection;

    Object& object() const { return collider->object(); }
};

/// Where a move was blocked.
struct BlockedSides {
    bool below = false, sides = false, above = false;
};

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and is pushed by nothing.
class CharacterController : public CapsuleCollider {
public:
    /// Degrees.
    float slopeLimit = 45;
    float stepOffset = 0.3f;

    /// Moves at once, as far as it can. There is no gravity but what `motion` holds.
    BlockedSides Move(Vec3 motion);
    /// Walks at the level part of `velocity` for this frame or step, falling under gravity. Returns `IsGrounded`.
    bool SimpleMove(Vec3 velocity);

    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded_; }
    /// Of the last move.
    Vec3 Velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace quarry
