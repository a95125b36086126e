#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// Lets an event of the content show an effect, which outlives the object that it came from and removes itself.
class EffectSpawner : public Behaviour {
public:
    Handle<Object> effect;

    void Emit();
};

}  // namespace quarry
