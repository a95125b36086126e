#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Lets an event of the content show an effect, which outlives the object that it came from.
class EffectSpawner : public Behaviour {
public:
    Handle<Object> effect;
    /// Seconds until the copy is cleared away.
    float lifetime = 3;

    void Emit();
};

}  // namespace quarry
