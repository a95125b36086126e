#pragma once

#include <string_view>

#include "engine/scene/Layers.h"

namespace quarry {

/// The game's collision layers. content/project.yaml gives them the same names.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Effects = 1;        ///< seen but never solid to shots or feet
inline constexpr int IgnoreRaycast = 2;  ///< trigger zones that no query should meet
inline constexpr int UI = 5;
inline constexpr int HeldWeapon = 8;    ///< drawn by the weapon camera alone
inline constexpr int FallingProps = 9;  ///< a hit reaches AppleFall
inline constexpr int World = 10;        ///< the blocks that levels are built of
inline constexpr int Player = 11;
inline constexpr int Debris = 12;      ///< shells, cubes, bodies: bounce off the world, not off the player
inline constexpr int Characters = 13;  ///< a hit reaches CharacterDamage and Stats
inline constexpr int Unshifted = 14;   ///< stays put when the world is recentred
inline constexpr int MovingPlatforms = 15;
inline constexpr int Pickups = 16;
inline constexpr int NPCs = 17;  ///< enemy colliders that enemy bullets pass through
inline constexpr int Water = 18;
inline constexpr int Explosives = 19;  ///< like Breakables, a hit reaches breakables, barrels and mines
inline constexpr int PlayerLean = 20;  ///< the head that pokes out round a corner
inline constexpr int Projectiles = 21;
inline constexpr int Boundaries = 22;  ///< unseen walls that stop walkers but not shots or sight
inline constexpr int Vehicles = 29;
inline constexpr int Breakables = 30;
}  // namespace Layer

/// Sets of layers that several parts of the game agree on.
namespace Mask {
inline constexpr LayerMask Destructible = LayerMask::Of({Layer::Explosives, Layer::Breakables});
inline constexpr LayerMask PlayerBody = LayerMask::Of({Layer::Player, Layer::PlayerLean});
/// What blocks sight and shots, and can be stood on.
inline constexpr LayerMask Scenery =
    LayerMask::Of({Layer::Default, Layer::World, Layer::MovingPlatforms}) | Destructible;
/// What the player can stand on or walk into.
inline constexpr LayerMask Solid =
    Scenery | LayerMask::Of({Layer::Boundaries, Layer::Characters, Layer::NPCs, Layer::Vehicles});
/// What the player's shots can meet.
inline constexpr LayerMask PlayerShots =
    Scenery | LayerMask::Of({Layer::FallingProps, Layer::Characters, Layer::NPCs, Layer::Water, Layer::Vehicles});
/// What enemies' shots and blasts can meet.
inline constexpr LayerMask EnemyShots = Scenery | PlayerBody | LayerMask::Of({Layer::FallingProps, Layer::Characters});
}  // namespace Mask

namespace Tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Usable = "Usable";
inline constexpr std::string_view PickUp = "PickUp";
inline constexpr std::string_view NoHitMark = "NoHitMark";

// Surfaces choose footsteps and impact effects.
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view Flesh = "Flesh";
inline constexpr std::string_view Glass = "Glass";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Stone = "Stone";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Wood = "Wood";

/// An object has one tag, so an enemy cannot also say what it is made of.
constexpr bool IsBody(std::string_view tag) {
    return tag == Flesh || tag == Enemy;
}
}  // namespace Tag

}  // namespace quarry
