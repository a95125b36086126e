#pragma once

#include "engine/math/Vector.h"

namespace quarry {

class Object;

/// Hands damage to the receivers that the layer of `target` calls for: props, characters or vehicles.
/// `direction` is that of the blow and `from` where the attacker stands. The player is not among the receivers.
void DamageByLayer(Object& target, float damage, Vec3 direction, Vec3 from);

/// The part of it that every gun and blast shares: falling props, breakables, barrels and mines.
/// Does nothing to an object on any other layer.
void DamageProp(Object& target, float damage);
/// The same as if `target` were on `layer`.
void DamageProp(Object& target, float damage, int layer);

}  // namespace quarry
