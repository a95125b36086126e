/*
 * Turns a touched or used suit into armour, health and new movement values for the player, then
 * shows the upgrade canvas. A player at full health is refused before anything changes.
 */
#include "player/Pickup_Armor.h"

#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace quarry {

REFLECT(Pickup_Armor, BASE(TouchPickup), AMOUNTS(armorToAdd), CONFIGURED(armorVarforFPS), AMOUNTS(healthToAdd),
        CONFIGURED(newWalkSpeed, newSpeed, newJumpSpeed, makesDoubleJump, playerMat, exoSuitTexture,
                   suitUpgradeCanvas));

bool Pickup_Armor::GiveTo(FPSPlayer& player) {
    if (player.hitPoints >= player.maximumHitPoints) return false;
    // Comes before WearSuit, which remembers the health at that moment for when the suit breaks.
    player.HealPlayer(healthToAdd);
    player.armorVar = armorVarforFPS;
    // Must run before the walker's speeds change below, because WearSuit saves the current ones to
    // restore later.
    player.WearSuit(armorToAdd);

    FPSRigidBodyWalker& walker = *player.FPSWalkerComponent;
    walker.walkSpeed = static_cast<float>(newWalkSpeed);
    walker.sprintSpeed = static_cast<float>(newSpeed);
    walker.jumpSpeed = static_cast<float>(newJumpSpeed);
    if (makesDoubleJump) walker.candoublejump = true;

    if (playerMat) playerMat->picture = exoSuitTexture;
    if (const auto ui = UIManager::Instance()) {
        ui->OpenWhenFree(player, suitUpgradeCanvas);
    } else if (suitUpgradeCanvas) {
        suitUpgradeCanvas->SetActive(true);
    }
    return true;
}

}  // namespace quarry
