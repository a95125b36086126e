#include "engine/physics/Gravity.h"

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
    *pull = gravity;
}

}  // namespace quarry::Physics
