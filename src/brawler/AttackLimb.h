#pragma once

#include "engine/scene/Component.h"

namespace quarry {

enum class eAttackLimb { Hand_L, Hand_R, Foot_L, Foot_R };

/// Marks a hand or a foot, whose collider is on only while it strikes.
class AttackLimb : public Component {
public:
    eAttackLimb type = eAttackLimb::Hand_L;

    void Enable(bool striking);
};

}  // namespace quarry
