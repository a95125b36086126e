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

void DamageByLayer(Object& target, float damage, Vec3 direction, Vec3 from) {
    if (target.Layer() == Layer::Characters) {
        if (const auto character = target.Get<CharacterDamage>()) character->ApplyDamage(damage, direction, from);
        if (const auto stats = target.Get<Stats>()) stats->Damage(damage, direction, from);
    } else if (target.Layer() == Layer::Vehicles) {
        if (const auto vehicle = target.Get<VehicleDamage>()) vehicle->ApplyDamage(TruncateToInt(damage));
    } else {
        DamageProp(target, damage);
    }
}

void DamageProp(Object& target, float damage) {
    DamageProp(target, damage, target.Layer());
}

void DamageProp(Object& target, float damage, int layer) {
    if (layer == Layer::FallingProps) {
        if (const auto prop = target.Get<AppleFall>()) prop->ApplyDamage(damage);
    } else if (Mask::Destructible.Has(layer)) {
        if (const auto breakable = target.Get<BreakableObject>()) breakable->ApplyDamage(damage);
        if (const auto barrel = target.Get<ExplosiveObject>()) barrel->Damage(damage);
        if (const auto mine = target.Get<MineExplosion>()) mine->ApplyDamage(damage);
    }
}

}  // namespace quarry
