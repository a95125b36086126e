/*
 * Keeps the player's health, suit and temporary invincibility, along with the signs of them on
 * screen. Damage enters through ApplyDamage, which drops it when it may not count; TakeDamage then
 * charges the suit or the health and adds pain, a cry and a camera kick. WearSuit saves the
 * movement values that BreakSuit later restores, so it must run before they are changed. The
 * screen managers are optional and tested before use.
 */
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "level/PointSystemManager.h"
#include "level/PowerUp.h"
#include "player/BloodController.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/WarningColor.h"

namespace quarry {
namespace {

/// The health that fills the bar.
constexpr float kFullHealth = 100;
constexpr float kStrongestKick = 0.15f;
constexpr std::string_view kShieldRoutine = "resetInvencibility";

/// Degrees, either way; never a small angle, apart from none at all.
float RandomKickAngle() {
    const int angle = Random().Int(-100, 100);
    // Pushes small angles out to 50: 20 becomes 50, -7 becomes -50, while 80 and 0 stay.
    return static_cast<float>(angle > 0 ? std::max(angle, 50) : angle < 0 ? std::min(angle, -50) : 0);
}

float Whole(float points) {
    return static_cast<float>(RoundToInt(points));
}

}  // namespace

void FPSPlayer::StartVitals() {
    isArmored = false;
    ShowSuit(false);
    ShowHealth(hitPoints, kWhite);
}

void FPSPlayer::ApplyDamage(int damage) {
    if (invencibilityActive || !LifeAtStake()) return;
    if (Alive()) TakeDamage(damage);
    // Only a hit that leaves the player dead, once the suit and the armour power-up have had their share.
    if (!Alive() && managerUI_) managerUI_->OpenRevivePopup();
}

bool FPSPlayer::LifeAtStake() const {
    return !restarting && !PointSystemManager::LevelIsWon() && !Scenes::Leaving();
}

void FPSPlayer::TakeDamage(int damage) {
    // Only the loss of points is scaled by the power-up; the cry and the kick below use the
    // unscaled damage.
    const float taken = static_cast<float>(damage) * PowerUp::DamageTakenFactor();
    // A worn suit takes the whole hit. Health is untouched and timeLastDamaged_ is not stamped, so
    // regeneration is not delayed.
    if (isArmored) {
        armorPoints -= taken;
        ShowArmor(Whole(armorPoints), armorVar);
    } else {
        timeLastDamaged_ = Time::Now();
        hitPoints -= taken;
        ShowHealth();
    }
    ShowPain();
    CryOut(damage);
    KickCamera(damage);
    if (isArmored && armorPoints < 0) BreakSuit();
}

void FPSPlayer::HealPlayer(float healAmt) {
    // Capped above but not below, since SufferNeed passes its health change through here too.
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
    ShowHealth();
}

void FPSPlayer::ResetHealth() {
    // Changes the display only; hitPoints keeps its value.
    ShowHealth(kFullHealth, kWhite);
}

void FPSPlayer::Regenerate() {
    if (regenerateHealth && hitPoints < maxRegenHealth && Time::Now() > timeLastDamaged_ + healthRegenDelay) {
        // The rate is per second, spread over frames by the frame's length.
        HealPlayer(healthRegenRate * Time::Delta());
    }
}

void FPSPlayer::ShowHealth() {
    // The colour follows the exact health, the text the rounded one: 40.3 reads as 40 but does not
    // warn yet. At 30 the first flag is set, at 20 both.
    ShowHealth(Whole(hitPoints), WarningColor(hitPoints <= 40, hitPoints <= 25));
}

void FPSPlayer::ShowHealth(float health, Color color) {
    if (managerUI_) managerUI_->SetHealth(health, kFullHealth);
    const auto labels = UIInformationManager::Instance();
    if (!labels || !labels->m_HealthText) return;
    labels->m_HealthText->text = "HP: " + RealText(health);
    labels->m_HealthText->color = color;
}

void FPSPlayer::ShowArmor(float armor, float fullArmor) {
    if (managerUI_) managerUI_->SetArmor(armor, fullArmor);
    const auto labels = UIInformationManager::Instance();
    if (labels && labels->m_ArmorText) labels->m_ArmorText->text = "AP: " + RealText(armor);
}

void FPSPlayer::ShowPain() {
    if (!painFadeObj) return;
    painFadeObj->SetActive(true);
    // The object must carry a BloodController.
    painFadeObj->Get<BloodController>()->ResetFade();
}

void FPSPlayer::CryOut(int damage) {
    // Holding the breath outranks the other cries, however hard the hit.
    const auto& cry = FPSWalkerComponent->holdingBreath ? painDrown
                      : damage > 30 || hitPoints < 40   ? painBig
                                                        : painLittle;
    if (!cry || Time::Now() <= gotHitTimer_) return;
    Say(cry);
    // Sets the earliest time for the next cry, so that rapid hits do not pile up sounds.
    gotHitTimer_ = Time::Now() + Random().Real(0.5f, 0.75f);
}

void FPSPlayer::KickCamera(int damage) {
    const float pitch = RandomKickAngle();
    const float yaw = RandomKickAngle();
    // With painScreenKickAmt at 10, a damage of 10 gives 0.1, or about 0.033 when zoomed; 30 would
    // give 0.3 and is clamped to 0.15.
    const float strength = static_cast<float>(damage) / (painScreenKickAmt * 10) / (zoomed ? 3 : 1);
    rig_->Jolt(pitch, yaw, Clamp(strength, 0, kStrongestKick));
}

void FPSPlayer::WearSuit(float armor) {
    // A second suit taken while one is worn must not save the first suit's values as the normal
    // ones.
    if (!isArmored) {
        FPSRigidBodyWalker& walker = *FPSWalkerComponent;
        walker.normalJumpSpeed = walker.jumpSpeed;
        walker.normalWalkSpeed = walker.walkSpeed;
        walker.normalSpeed = walker.sprintSpeed;
        walker.normalDoubleJump = walker.candoublejump;
        // Once per suit: a second switch would save the heavy steps as the ones to go back to.
        Get<Footsteps>()->SetDinoSteps();
    }
    isArmored = true;
    normalHitPoints = hitPoints;
    armorPoints = maximumArmorPoints = armor;
    ShowSuit(true);
    ShowArmor(armor, armor);
}

void FPSPlayer::BreakSuit() {
    isArmored = false;
    ShowSuit(false);
    // Movement, health and footsteps are restored only for a player with a helmetSuit object.
    if (helmetSuit) restoreOriginalValues();
    Say(armorBreak);
}

void FPSPlayer::ShowSuit(bool worn) {
    if (managerUI_ && managerUI_->ArmorUIBar) managerUI_->ArmorUIBar->SetActive(worn);
    if (helmetSuit) helmetSuit->SetActive(worn);
    if (helmetArmor && !worn) helmetArmor->SetActive(false);
}

void FPSPlayer::restoreOriginalValues() {
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    walker.jumpSpeed = walker.normalJumpSpeed;
    walker.walkSpeed = walker.normalWalkSpeed;
    walker.sprintSpeed = walker.normalSpeed;
    walker.candoublejump = walker.normalDoubleJump;
    // Health returns to what it was when the latest suit was put on.
    hitPoints = normalHitPoints;
    Get<Footsteps>()->UnsetDinoSteps();
}

void FPSPlayer::setInvencibilityTimer(int invencibilityTime) {
    // Ends a running countdown first; otherwise the older one would switch invincibility off
    // before the new time is up.
    Stop(kShieldRoutine);
    Start(kShieldRoutine, CountShieldDown(invencibilityTime));
}

Routine FPSPlayer::CountShieldDown(int seconds) {
    invencibilityActive = true;
    if (managerUI_) managerUI_->SetInvulnerabilityPanelStatus(true);
    // Shows the number before waiting: 3 displays 3, 2, 1 and 0 and lasts three seconds, while 0
    // ends without a wait.
    for (;; --seconds) {
        if (managerUI_) managerUI_->UpdateInvulnerabilityShieldText(std::to_string(seconds));
        if (seconds <= 0) break;
        co_await WaitForSeconds(1);
    }
    invencibilityActive = false;
    if (managerUI_) managerUI_->SetInvulnerabilityPanelStatus(false);
}

}  // namespace quarry
