/*
 * Takes damage off the hit points and, the first time none are left, plays the sound and switches
 * off drawing and collision.
 */
#include "level/BreakableObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace quarry {

REFLECT(BreakableObject, AMOUNTS(hitPoints), STATE(broken), AMOUNT_OPERATIONS(ApplyDamage));

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0 || broken) return;

    broken = true;
    if (const auto sound = Get<AudioSource>()) PlayAtRandomPitch(*sound, 0.95f);
    // The object itself stays active, so the sound source on it is left running.
    if (const auto renderer = Get<MeshRenderer>()) renderer->SetEnabled(false);
    if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace quarry
