#pragma once

#include "enemies/Targets.h"
#include "engine/scene/Transform.h"

// How the gang's machines face and aim at the player.

namespace quarry {

/// Casts a ray that trails a fast target by a frame, and leaves `eye` facing the target.
std::optional<RaycastHit> Glance(Transform& eye, Vec3 target, float range, LayerMask layers);

/// Points `muzzle` at `target`, or `inaccuracy` degrees beside it along the world's x and y as seen from `shooter`.
/// `ghost`, if there is one, marks the point and faces the shooter.
void AimMuzzle(Transform& muzzle, Vec3 shooter, Vec3 target, float inaccuracy, const Handle<Transform>& ghost);

/// Degrees by which a flyer lowers its gun at a target; `heightOffset` raises the aim.
float GunDepression(Vec3 flyer, Vec3 target, float heightOffset);

/// Covers `rate` times the remaining turn in a second, and returns the degrees that are left.
float EaseTowards(Transform& body, Vec3 direction, float rate);

/// Turns about the upright axis at a steady rate, in radians a second.
void SwivelTowards(Transform& body, Vec3 direction, float rate);

}  // namespace quarry
