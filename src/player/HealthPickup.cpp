/*
 * Heals by `healthToAdd`, or returns false and leaves the player unchanged when health is already
 * full.
 */
#include "player/HealthPickup.h"

#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(HealthPickup, BASE(TouchPickup), AMOUNTS(healthToAdd));

bool HealthPickup::GiveTo(FPSPlayer& player) {
    if (player.hitPoints >= player.maximumHitPoints) return false;
    player.HealPlayer(healthToAdd);
    return true;
}

}  // namespace quarry
