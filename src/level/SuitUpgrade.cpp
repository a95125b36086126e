/*
 * Applies the suit's boosts while game time stands still. Showing the popup keeps the running time
 * scale, stops time and looks up the player, whose fields the jump, speed and health boosts then
 * write, so these need `OnEnable` to have run. A boost ends by swapping its button for its marker,
 * and `Close` brings the kept scale back.
 */
#include "level/SuitUpgrade.h"

#include "core/Locator.h"
#include "engine/reflect/Reflect.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace quarry {

REFLECT(SuitUpgrade, CONFIGURED(suitUpgradeCanvas, newJumpSpeed, newWalkSpeed, newSpeed),
        AMOUNTS(newHealth, healthToAdd),
        CONFIGURED(button1Ad, button2Ad, button3Ad, button4Ad, button5Ad, button6Ad, button1Earned, button2Earned,
                   button3Earned, button4Earned, button5Earned, button6Earned),
        STATE(pausedTime),
        OPERATIONS(JumpBoost, SpeedBoost, HealthBoost, OtherBoost, AnotherBoost, DamageBoost, Close, onVideoAdWatched,
                   onVideoFailed));

void SuitUpgrade::OnEnable() {
    ClosablePopup::OnEnable();
    // If time already stands still, the earlier value stays, since keeping 0 would make `Close`
    // restore a stopped game.
    if (Time::Scale() > 0) pausedTime = Time::Scale();
    Time::SetScale(0);
    player_ = Locator::Get<FPSPlayer>();
}

void SuitUpgrade::Close() {
    // A scale that something else has set above 0 in the meantime is left alone.
    if (Time::Scale() == 0) Time::SetScale(pausedTime);
    suitUpgradeCanvas->SetActive(false);
}

void SuitUpgrade::JumpBoost() {
    player_->FPSWalkerComponent->jumpSpeed = static_cast<float>(newJumpSpeed);
    MarkEarned(*button1Ad, *button1Earned);
}

void SuitUpgrade::SpeedBoost() {
    player_->FPSWalkerComponent->walkSpeed = static_cast<float>(newWalkSpeed);
    player_->FPSWalkerComponent->sprintSpeed = static_cast<float>(newSpeed);
    MarkEarned(*button2Ad, *button2Earned);
}

void SuitUpgrade::HealthBoost() {
    player_->hitPoints = newHealth;
    player_->HealPlayer(healthToAdd);
    MarkEarned(*button3Ad, *button3Earned);
}

void SuitUpgrade::MarkEarned(Object& button, Object& marker) {
    button.SetActive(false);
    marker.SetActive(true);
}

}  // namespace quarry
