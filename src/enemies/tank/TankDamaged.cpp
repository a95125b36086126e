/*
 * Passes a tank's death on and shows the wreck. The killing hit reaches `Die`, which only hands
 * the spent health to the `TankStateController`; that one enters its death state in its own frame
 * and calls `TankDisabled` back.
 */
#include "enemies/tank/TankDamaged.h"

#include "enemies/tank/TankStateController.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"

namespace quarry {

REFLECT(TankDamaged, BASE(VehicleDamage), AMOUNTS(damageDealt),
        CONFIGURED(tankRenderer, cannonRenderer, barrelRenderer));

void TankDamaged::OnStart() {
    for (const auto& part : {tankRenderer, cannonRenderer, barrelRenderer}) flash_.Add(part);
}

void TankDamaged::Die() {
    Get<TankStateController>()->CheckHealth(health);
}

void TankDamaged::TankDisabled() {
    constexpr float kWreckSeconds = 0.3f;
    for (const auto& part : {tankRenderer, cannonRenderer, barrelRenderer}) {
        if (part) part->SetMaterialColor(kBlack);
    }
    // The delay leaves the death state some frames in which to shed cubes.
    Destroy(object(), kWreckSeconds);
}

}  // namespace quarry
