#include "weapons/DamageByLayer.h"

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "enemies/Stats.h"
#include "enemies/vehicle/VehicleDamage.h"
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

void DamageFirstDestructible(Object& target, float damage) {
    if (Hurt(target, &BreakableObject::ApplyDamage, damage)) return;
    if (Hurt(target, &ExplosiveObject::Damage, damage)) return;
    Hurt(target, &MineExplosion::ApplyDamage, damage);
}

}  // namespace

void DamageByLayer(Object& target, float damage, Vec3 direction, Vec3 from) {
    if (target.Layer() == Layer::Characters) {
        if (const auto character = target.Get<CharacterDamage>()) character->ApplyDamage(damage, direction, from);
        if (const auto stats = target.Get<Stats>()) stats->Damage(damage, direction, from);
    } else if (target.Layer() == Layer::Vehicles) {
        if (const auto vehicle = target.Get<VehicleDamage>()) vehicle->ApplyDamage(TruncateToInt(damage));
    } else if (Mask::Destructible.Has(target.Layer())) {
        DamageFirstDestructible(target, damage);
    } else {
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
