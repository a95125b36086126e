#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Transform.h"

namespace quarry {
class Collider;
class FPSPlayer;
class PlayerWeapons;
class Weapon;
}  // namespace quarry

/// What the bot knows. Like a player with a radar and a good memory, it knows where everything is.
namespace quarry::playtest::Senses {

Vec3 Feet(const FPSPlayer& player);

/// The bodies of the enemies that are left, nearest first.
std::vector<Handle<Collider>> Enemies(const FPSPlayer& player);

/// A point of the enemy that a shot would reach now.
std::optional<Vec3> ClearShotAt(const Collider& enemy);

/// The cubes, and the pickups that would be of use now.
std::vector<Handle<Transform>> Supplies(const FPSPlayer& player, const PlayerWeapons& inventory);

/// The carried weapon that deals the most damage and still has ammunition; a blade only when there is no other.
Handle<Weapon> BestWeapon(const PlayerWeapons& inventory);

/// How far it is on foot; none when the way does not get there.
std::optional<float> WalkingDistance(Vec3 from, Vec3 to);

}  // namespace quarry::playtest::Senses
