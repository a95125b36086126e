#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSRigidBodyWalker;

/// Looks ahead along the movement stick with a low box and a high one. When both hit, it is a wall and not a step.
/// Registered in `Locator`.
class BounceEffect : public Behaviour {
public:
    /// The low box clears the ground by twice this.
    float offset = 0.25f;
    /// How far the low box looks; the high one looks twice as far.
    float distance = 0.5f;
    /// The boxes' share of the capsule's width. Narrower ones let its round sides slip past the corner of a wall.
    float width = 1;
    LayerMask layerMask;

    /// Both keep their values while the stick rests.
    bool IsBouncing() const { return isBouncing_; }
    Vec3 Normal() const { return normal_; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Handle<FPSRigidBodyWalker> walker_;
    bool isBouncing_ = false;
    Vec3 normal_;
};

}  // namespace quarry
