/*
 * Two ways to deliver damage by method name to a struck object and upwards from it: one on touch,
 * which uses itself up, and one by a ray on demand.
 */
#include "enemies/DamageSenders.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(TriggerDamageSender, AMOUNTS(damage), CONFIGURED(methodName));
REFLECT(RayDamageSender, CONFIGURED(mask, maxDistance, methodName, hitSound), AMOUNT_OPERATIONS(SendDamage));

void TriggerDamageSender::OnTriggerEnter(Collider& other) {
    // Several colliders may enter before the object is gone; only the first takes damage.
    if (std::exchange(spent_, true)) return;
    other.object().SendUpwards(methodName, damage);
    Destroy(object());
}

void RayDamageSender::SendDamage(float damage) {
    const auto hit = Physics::Raycast(transform().Position(), transform().Forward(), maxDistance, mask);
    // A miss sends nothing and makes no sound.
    if (!hit) return;
    hit->object().SendUpwards(methodName, damage);
    if (const auto source = Get<AudioSource>()) source->PlayOneShot(hitSound);
}

}  // namespace quarry
