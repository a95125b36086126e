#pragma once

#include "engine/scene/Transform.h"

namespace quarry {

/// Faces along the blend of its forward and `direction`. Where the two cancel out it stays as it is.
inline void EaseForward(Transform& transform, Vec3 direction, float share) {
    const Vec3 blend = Normalize(Lerp(transform.Forward(), direction, share));
    if (blend != kZero) transform.SetRotation(LookRotation(blend));
}

}  // namespace quarry
