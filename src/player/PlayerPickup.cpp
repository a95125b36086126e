/*
 * Finds the player through the locator and lets GiveTo decide: true ends the pickup, false plays
 * the full sound, as does a missing player. Touching takes the same path as using.
 */
#include "player/PlayerPickup.h"

#include "core/Layers.h"
#include "core/Locator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(PlayerPickup, BASE(Pickup));
REFLECT(TouchPickup, BASE(PlayerPickup));

void PlayerPickup::Give() {
    const auto player = Locator::Get<FPSPlayer>();
    if (player && GiveTo(*player)) {
        RemovePickup();
    } else {
        PlayFullSound();
    }
}

void TouchPickup::OnCollisionEnter(const Collision& collision) {
    if (collision.object().Tag() == Tag::Player) PickUpItem();
}

}  // namespace quarry
