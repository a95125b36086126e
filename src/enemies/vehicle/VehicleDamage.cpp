/*
 * Subtracts hits, multiplied by the subclass's factor, and flashes until health reaches zero; then
 * it announces the death and calls `Die`.
 */
#include "enemies/vehicle/VehicleDamage.h"

#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(VehicleDamage, AMOUNTS(health), CONFIGURED(onDestroyed), AMOUNT_OPERATIONS(ApplyDamage));

void VehicleDamage::ApplyDamage(int damage) {
    if (dead_) return;
    Log::Info("Taking damage");
    health -= static_cast<float>(damage) * static_cast<float>(DamageFactor());
    if (health > 0) return Flash();

    // Set before the event, so that a listener which deals damage in turn cannot start a second
    // death.
    dead_ = true;
    flash_.Stop();
    onDestroyed.Raise();
    Die();
}

}  // namespace quarry
