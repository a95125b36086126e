#pragma once

#include <optional>

#include "engine/physics/Physics.h"

// How the gang's machines find, face and hit the player.

namespace quarry {

/// Empty in a scene without a player, where vehicles only patrol.
Handle<Transform> FindPlayer();

bool IsPlayer(const std::optional<RaycastHit>& hit);

/// Casts a ray that trails a fast target by a frame, and leaves `eye` facing the target.
std::optional<RaycastHit> Glance(Transform& eye, Vec3 target, float range, LayerMask layers);

/// Points `muzzle` at `target`, or `inaccuracy` degrees beside it along the world's x and y as seen from `shooter`.
void AimMuzzle(Transform& muzzle, Vec3 shooter, Vec3 target, float inaccuracy);

/// Degrees by which a flyer lowers its gun at a target; `heightOffset` raises the aim.
float GunDepression(Vec3 flyer, Vec3 target, float heightOffset);

/// Covers `rate` times the remaining turn in a second, and returns the degrees that are left.
float EaseTowards(Transform& body, Vec3 direction, float rate);

/// Turns about the upright axis at a steady rate, in radians a second.
void SwivelTowards(Transform& body, Vec3 direction, float rate);

/// Does nothing to an object that is not the player.
void HurtPlayer(const Object& target, int damage);

/// No one on foot survives a vehicle's shot.
void KillOutright(const Object& enemy);

}  // namespace quarry
