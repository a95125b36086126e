#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class AudioClip;

/// Something lying in a level that the player takes with the use ray.
class Pickup : public Behaviour {
public:
    /// False for a station that stays.
    bool removeOnUse = true;
    AssetPtr<AudioClip> pickupSound;
    /// Played when the player has no need of it.
    AssetPtr<AudioClip> fullSound;

    void PickUpItem();

protected:
    /// Ends a `Give` that has used the pickup up.
    void RemovePickup();
    void PlayFullSound() const;

private:
    virtual void Give() = 0;

    /// Destruction waits for the end of the frame, and a frame can bring more than one contact.
    bool taken_ = false;
};

}  // namespace quarry
