#pragma once

#include "engine/math/Vector.h"

namespace quarry::Physics {

/// What pulls on bodies and particles: `kGravity` until the game changes it for the rest of the run.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace quarry::Physics
