#pragma once

#include "engine/physics/Collider.h"

namespace quarry {

/// News of two colliders, kept until the step is over and scripts may safely change the world.
struct ContactReport {
    enum class Phase { Enter, Stay, Exit };

    /// Tells the objects of both colliders and of their bodies.
    void Deliver();

    Phase phase;
    bool trigger;
    /// As its `ownCollider` sees it.
    Collision collision;
};

}  // namespace quarry
