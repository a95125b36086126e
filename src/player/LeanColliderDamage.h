#pragma once

#include "engine/scene/Behaviour.h"

namespace quarry {

/// On the head that pokes out round a corner: passes hits on to the player.
class LeanColliderDamage : public Behaviour {
public:
    void ApplyDamage(float damage);
};

}  // namespace quarry
