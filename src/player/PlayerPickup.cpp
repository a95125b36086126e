#include "player/PlayerPickup.h"

#include "core/Layers.h"
#include "core/Locator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"

namespace quarry {

REFLECT(PlayerPickup, CONFIGURED(removeOnUse, pickupSound, fullSound), OPERATIONS(PickUpItem));
REFLECT(TouchPickup, BASE(PlayerPickup));

void PlayerPickup::PickUpItem() {
    if (taken_) return;  // it only goes at the end of the frame
    const auto player = Locator::Get<FPSPlayer>();
    const bool given = player && GiveTo(*player);
    PlayClipAtPoint(given ? pickupSound : fullSound, transform().Position(), 0.75f);
    taken_ = given && removeOnUse;
    if (taken_) Destroy(object());
}

void TouchPickup::OnCollisionEnter(const Collision& collision) {
    if (collision.object().Tag() == Tag::Player) PickUpItem();
}

}  // namespace quarry
