/*
 * Keeps one gravity vector for the run; a new one that is not finite is refused, and the old one
 * stays.
 */
#include "engine/physics/Gravity.h"

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/physics/Physics.h"

namespace quarry::Physics {
namespace {

RunStatic<Vec3> pull(kGravity);

}  // namespace

Vec3 Gravity() {
    return *pull;
}

void SetGravity(Vec3 gravity) {
    if (!IsFinite(gravity)) return Log::Error("Gravity must be finite");
    *pull = gravity;
}

}  // namespace quarry::Physics
