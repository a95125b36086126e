#include "level/EffectSpawner.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(EffectSpawner, CONFIGURED(effect, lifetime), OPERATIONS(Emit));

void EffectSpawner::Emit() {
    Destroy(Spawn(effect, transform().Position()), lifetime);
}

}  // namespace quarry
