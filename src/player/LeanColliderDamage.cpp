/*
 * Hands each hit to the player as whole points, dropping the fraction: 12.9 costs 12. Without a
 * player, nothing happens.
 */
#include "player/LeanColliderDamage.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(LeanColliderDamage, AMOUNT_OPERATIONS(ApplyDamage));

void LeanColliderDamage::ApplyDamage(float damage) {
    if (const auto player = Locator::Get<FPSPlayer>()) player->ApplyDamage(TruncateToInt(damage));
}

}  // namespace quarry
