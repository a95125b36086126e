#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// A prop that soaks up hits until it breaks, then stays behind unseen and intangible.
class BreakableObject : public Behaviour {
public:
    float hitPoints = 150;
    bool broken = false;

    void ApplyDamage(float damage);
};

}  // namespace quarry
