/*
 * Food and drink work alike: each lowers its need and adds some health, and is refused, with
 * nothing changed, when that need is switched off or already at zero.
 */
#include "player/Provisions.h"

#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(FoodPickup, BASE(PlayerPickup), CONFIGURED(hungerToRemove), AMOUNTS(healthToRestore));
REFLECT(DrinkPickup, BASE(PlayerPickup), CONFIGURED(thirstToRemove), AMOUNTS(healthToRestore));

bool FoodPickup::GiveTo(FPSPlayer& player) {
    if (!player.usePlayerHunger || player.hungerPoints <= 0) return false;
    // Negative, as UpdateHunger adds; 10 points less 15 end at 0.
    player.UpdateHunger(static_cast<float>(-hungerToRemove));
    player.HealPlayer(static_cast<float>(healthToRestore));
    return true;
}

bool DrinkPickup::GiveTo(FPSPlayer& player) {
    if (!player.usePlayerThirst || player.thirstPoints <= 0) return false;
    player.UpdateThirst(static_cast<float>(-thirstToRemove));
    player.HealPlayer(static_cast<float>(healthToRestore));
    return true;
}

}  // namespace quarry
