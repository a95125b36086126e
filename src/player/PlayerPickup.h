#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"

namespace quarry {

class FPSPlayer;
class AudioClip;

/// Something that restores the player when it is used, unless the player has no need of it.
class PlayerPickup : public Behaviour {
public:
    bool removeOnUse = true;
    AssetPtr<AudioClip> pickupSound, fullSound;

    void PickUpItem();

private:
    /// Returns false, having changed nothing, when the player has no need of it.
    virtual bool GiveTo(FPSPlayer& player) = 0;

    bool taken_ = false;
};

/// A pickup that walking into also takes.
class TouchPickup : public PlayerPickup {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace quarry
