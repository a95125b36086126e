#pragma once

#include <optional>

#include "engine/physics/Physics.h"

// How enemies and hazards find the player, and hurt what they hit.

namespace quarry {

/// Empty in a scene without a player.
Handle<Transform> FindPlayer();
bool IsPlayer(const std::optional<RaycastHit>& hit);

/// Drops the fraction of `damage`. Does nothing to an object that is not the player.
void HurtPlayer(const Object& target, float damage);
/// Hands damage to the player, a soldier or a prop, as the layer of `target` says. Enemies with `Stats` are spared.
void HurtByLayer(Object& target, float damage, Vec3 from);
/// No one on foot survives a vehicle's shot.
void KillOutright(const Object& enemy);

}  // namespace quarry
