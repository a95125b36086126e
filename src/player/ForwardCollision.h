#pragma once

#include "engine/scene/Object.h"

namespace quarry {

class CapsuleCollider;
class Rigidbody;

/// Two probes in the direction of the stick that tell a step, which the walker is lifted onto, from a wall.
class ForwardCollision {
public:
    float wallHeight = 1;  ///< above the body's centre
    float wallDistance = 1;
    /// The step probe goes down from the height of the body's centre by `stepHeight - stepOffset`.
    float stepHeight = 1;
    float stepDistance = 0.5f;
    float stepOffset = 0.05f;
    LayerMask layerMask;

    /// Ground steeper than `slopeLimit` degrees is no step, or the lift would carry the body up any cliff.
    void Set(Handle<Rigidbody> body, Handle<CapsuleCollider> capsule, float slopeLimit);
    void Refresh();

    bool Wall() const { return wall_; }
    bool Step() const { return step_; }

private:
    Handle<Rigidbody> body_;
    Handle<CapsuleCollider> capsule_;
    float capsuleStartHeight_ = 1;
    float slopeLimit_ = 90;
    bool wall_ = false;
    bool step_ = false;
};

}  // namespace quarry
