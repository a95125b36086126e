/*
 * Routes damage by the layer of the object hit, then looks on that object for components that can
 * take it. The player's hit enters at DamageByLayer, which passes layers it does not handle itself
 * on to DamageProp. A receiver that is missing is skipped, so the layer alone causes no harm.
 */
#include "weapons/DamageByLayer.h"

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Stats.h"
#include "enemies/drone/FlyingObjectDamaged.h"
#include "enemies/helicopter/HelicopterDamage.h"
#include "enemies/tank/TankDamaged.h"
#include "level/AppleFall.h"
#include "level/BreakableObject.h"
#include "level/ExplosiveObject.h"
#include "level/MineExplosion.h"

namespace quarry {
namespace {

/// Returns whether `target` has such a receiver.
template <class Receiver>
bool Hurt(Object& target, void (Receiver::*harm)(float), float damage) {
    const auto receiver = target.Get<Receiver>();
    if (receiver) ((*receiver).*harm)(damage);
    return bool(receiver);
}

/// A tank before a helicopter, and a drone last, whichever of them was added first.
void DamageVehicle(Object& target, int damage) {
    // Each later lookup runs only while the handle is still empty, which is what fixes the order
    // of preference.
    Handle<VehicleDamage> vehicle = target.Get<TankDamaged>();
    if (!vehicle) vehicle = target.Get<HelicopterDamage>();
    if (!vehicle) vehicle = target.Get<FlyingObjectDamaged>();
    if (vehicle) vehicle->ApplyDamage(damage);
}

void DamageFirstDestructible(Object& target, float damage) {
    // Hurt returns true once a receiver is found, whatever the damage did to it, and that ends the
    // search.
    if (Hurt(target, &BreakableObject::ApplyDamage, damage)) return;
    if (Hurt(target, &ExplosiveObject::Damage, damage)) return;
    Hurt(target, &MineExplosion::ApplyDamage, damage);
}

}  // namespace

void DamageByLayer(Object& target, float damage, Vec3 direction, Vec3 from) {
    if (target.Layer() == Layer::Characters) {
        // The two checks are independent: a character with both components is hurt through both.
        if (const auto character = target.Get<CharacterDamage>()) character->ApplyDamage(damage, direction, from);
        if (const auto stats = target.Get<Stats>()) stats->Damage(damage, direction, from);
    } else if (target.Layer() == Layer::Vehicles) {
        // Vehicles count in whole points: a hit of 12.9 costs 12, and one below 1 costs nothing.
        DamageVehicle(target, TruncateToInt(damage));
    } else if (Mask::Destructible.Has(target.Layer())) {
        DamageFirstDestructible(target, damage);
    } else {
        // Destructible layers were taken above, so only the falling props branch of DamageProp can
        // still apply.
        DamageProp(target, damage);
    }
}

void DamageProp(Object& target, float damage) {
    DamageProp(target, damage, target.Layer());
}

void DamageProp(Object& target, float damage, int layer) {
    if (layer == Layer::FallingProps) {
        Hurt(target, &AppleFall::ApplyDamage, damage);
    } else if (Mask::Destructible.Has(layer)) {
        Hurt(target, &BreakableObject::ApplyDamage, damage);
        Hurt(target, &ExplosiveObject::Damage, damage);
        Hurt(target, &MineExplosion::ApplyDamage, damage);
    }
}

}  // namespace quarry
