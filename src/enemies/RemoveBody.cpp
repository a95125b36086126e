/*
 * Waits out bodyStayTime from the object's start, then detaches the gun, which would otherwise go
 * with its parent, and destroys the object.
 */
#include "enemies/RemoveBody.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(RemoveBody, CONFIGURED(bodyStayTime, GunPickup));

void RemoveBody::OnStart() {
    startTime_ = Time::Now();
}

void RemoveBody::OnPhysicsStep() {
    if (Time::Now() <= startTime_ + bodyStayTime) return;
    if (GunPickup && !GunPickup->IsTemplate()) GunPickup->transform().SetParent(nullptr);
    Destroy(object());
}

}  // namespace quarry
