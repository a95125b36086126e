/*
 * A hit and a touch both end in Drop, where the body's gravity flag doubles as the record that the
 * fall has begun.
 */
#include "level/AppleFall.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(AppleFall, AMOUNT_OPERATIONS(ApplyDamage));

void AppleFall::Drop() {
    Rigidbody& body = *Get<Rigidbody>();
    if (body.UsesGravity()) return;
    if (const auto sound = Get<AudioSource>()) PlayAtRandomPitch(*sound, 0.75f);
    body.SetUseGravity(true);
}

}  // namespace quarry
