#pragma once

#include <string>
#include <vector>

namespace quarry {

class GameObjectProxy;
class Object;

/// A sort of object in one generation of templates.
enum class RecognizedType {
    Unrecognized,
    C10Enemy,
    C18Enemy,
    C16Enemy,
    C10WeaponPickup,
    C17WeaponPickup,
    C18WeaponPickup,
    C10AmmoPickup,
    C17AmmoPickup,
    C20AmmoPickup,
    C10HealthPickup,
    C20HealthPickup,
    C10AmmoPickupStyle2,
    C17AmmoPickupStyle2,
    C10ExplosiveBarrel,
    C16ExplosiveBarrelType2,
    C18SpiderBot,
    C18_1SpiderBot,
    C16SpiderBot,
    C18aSpiderBot,
    C16_3SpiderBot,
    C10SpiderBot,
    C10Ragdoll,
    C10Pickup_Shotgun,
};

/// Tells the kind of an object by its chain: the names of its components, in order. The first kind that fits wins.
namespace GameObjectIdentifier {

RecognizedType Identify(const std::vector<std::string>& componentNames);
RecognizedType Identify(const Object& gameObject);
RecognizedType Identify(const GameObjectProxy& record);

}  // namespace GameObjectIdentifier

}  // namespace quarry
