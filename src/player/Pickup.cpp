/*
 * Sends every use through the subclass's Give, which ends in RemovePickup or PlayFullSound.
 */
#include "player/Pickup.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kVolume = 0.75f;

}  // namespace

REFLECT(Pickup, CONFIGURED(removeOnUse, pickupSound, fullSound), OPERATIONS(PickUpItem));

void Pickup::PickUpItem() {
    if (!taken_) Give();
}

void Pickup::RemovePickup() {
    PlayClipAtPoint(pickupSound, transform().Position(), kVolume);
    // Stays false for a station, so that PickUpItem goes on calling Give.
    taken_ = removeOnUse;
    if (taken_) Destroy(object());
}

void Pickup::PlayFullSound() const {
    PlayClipAtPoint(fullSound, transform().Position(), kVolume);
}

}  // namespace quarry
