#include "level/BreakableObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace quarry {

REFLECT(BreakableObject, CONFIGURED(hitPoints), STATE(broken), OPERATIONS(ApplyDamage));

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0 || broken) return;

    if (const auto sound = Get<AudioSource>()) PlayAtRandomPitch(*sound, 0.95f);
    Get<MeshRenderer>()->SetEnabled(false);
    Get<BoxCollider>()->SetEnabled(false);
    broken = true;
}

}  // namespace quarry
