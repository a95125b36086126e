/*
 * Emit places a new instance of the effect where this object stands.
 */
#include "level/EffectSpawner.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(EffectSpawner, CONFIGURED(effect), OPERATIONS(Emit));

void EffectSpawner::Emit() {
    Spawn(effect, transform().Position());
}

}  // namespace quarry
