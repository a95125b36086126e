#pragma once

#include "player/Pickup.h"

namespace quarry {

class FPSPlayer;

/// A pickup that restores the player, unless the player has no need of it.
class PlayerPickup : public Pickup {
private:
    void Give() final;
    /// Returns false, having changed nothing, when the player has no need of it.
    virtual bool GiveTo(FPSPlayer& player) = 0;
};

/// A pickup that walking into also takes.
class TouchPickup : public PlayerPickup {
public:
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace quarry
