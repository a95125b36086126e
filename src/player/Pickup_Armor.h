#pragma once

#include "player/PlayerPickup.h"

namespace quarry {

class Material;
class Picture;

/// The armour suit. It takes all damage, and changes how the player moves, until its armour is gone.
class Pickup_Armor : public TouchPickup {
public:
    float armorToAdd = 25;
    /// The armour that fills the bar once the suit has taken a hit.
    float armorVarforFPS = 25;
    float healthToAdd = 0;
    int newWalkSpeed = 4, newSpeed = 9, newJumpSpeed = 3;
    bool makesDoubleJump = false;
    /// Optional: a material of the player's body, and the picture that it gets.
    AssetPtr<Material> playerMat;
    AssetPtr<Picture> exoSuitTexture;
    /// Optional: shown when the suit is taken.
    Handle<Object> suitUpgradeCanvas;

private:
    bool GiveTo(FPSPlayer& player) override;
};

}  // namespace quarry
