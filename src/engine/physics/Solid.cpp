#include "engine/physics/Solid.h"

#include "engine/physics/Body.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

bool Solid::IsDynamic() const {
    return body && body->IsDynamic();
}

bool Solid::HasAudience() {
    const Object& own = collider.object();
    const Object& above = body ? body->rigidbody.object() : own;
    // A component that is added comes last and has a new serial, so this changes whenever the answer may.
    const std::uint64_t serial = own.Components().back()->Serial() + above.Components().back()->Serial();
    if (std::exchange(audienceSerial_, serial) != serial) hasAudience_ = own.Get<Behaviour>() || above.Get<Behaviour>();
    return hasAudience_;
}

}  // namespace quarry
