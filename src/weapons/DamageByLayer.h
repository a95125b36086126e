#pragma once

#include "engine/math/Vector.h"

namespace quarry {

class Object;

/// Hands the player's hit to what the layer of `target` calls for: a prop, a character or a vehicle.
/// `direction` is that of the blow and `from` where the attacker stands. The player is not among the receivers.
void DamageByLayer(Object& target, float damage, Vec3 direction, Vec3 from);

/// What enemy guns and blasts do to falling props, breakables, barrels and mines. An object that is several of these
/// is hurt as each, where the player's hit finds only the first. Does nothing to an object on any other layer.
void DamageProp(Object& target, float damage);
/// The same as if `target` were on `layer`.
void DamageProp(Object& target, float damage, int layer);

}  // namespace quarry
