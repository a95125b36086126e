/*
 * Switches the collider on its own object, and does nothing when there is none; the attacker turns
 * it on, and the attacker or the struck dummy turns it off.
 */
#include "brawler/AttackLimb.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(eAttackLimb, Hand_L, Hand_R, Foot_L, Foot_R);
REFLECT(AttackLimb, CONFIGURED(type), OPERATIONS(Enable));

void AttackLimb::Enable(bool striking) {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(striking);
}

}  // namespace quarry
