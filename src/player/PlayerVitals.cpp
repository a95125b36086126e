#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/scene/Application.h"
#include "engine/ui/Text.h"
#include "level/PowerUp.h"
#include "player/BloodController.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Footsteps.h"
#include "player/NeedText.h"
#include "player/WarningColor.h"

namespace quarry {
namespace {

/// The health that fills the bar.
constexpr float kFullHealth = 100;
/// Hunger and thirst start to hurt here.
constexpr float kWorstNeed = 100;
constexpr float kStrongestKick = 0.15f;
constexpr std::string_view kShieldRoutine = "resetInvencibility";

/// Degrees, either way; never a small angle, apart from none at all.
float RandomKickAngle() {
    const int angle = Random().Int(-100, 100);
    return static_cast<float>(angle > 0 ? std::max(angle, 50) : angle < 0 ? std::min(angle, -50) : 0);
}

void ShowNeed(const Handle<Object>& display, float points) {
    if (!display) return;
    for (const auto& label : display->GetAllInChildren<NeedText>()) label->Show(points);
}

}  // namespace

void FPSPlayer::StartVitals() {
    isArmored = false;
    ShowSuit(false);
    ShowHealth(hitPoints);
    if (usePlayerHunger) hungerGuiObjInstance = CreateDisplay(hungerGuiObj);
    if (usePlayerThirst) thirstGuiObjInstance = CreateDisplay(thirstGuiObj);
    ShowNeed(hungerGuiObjInstance, hungerPoints);
    ShowNeed(thirstGuiObjInstance, thirstPoints);
}

void FPSPlayer::ApplyDamage(int damage) {
    if (invencibilityActive) return;
    if (managerUI_ && hitPoints <= static_cast<float>(damage)) managerUI_->OpenRevivePopup();
    if (!Alive()) return;

    const float taken = static_cast<float>(damage) * PowerUp::DamageTakenFactor();
    if (isArmored) {
        armorPoints -= taken;
        ShowArmor(armorVar);
    } else {
        timeLastDamaged_ = Time::Now();
        hitPoints -= taken;
        ShowHealth(hitPoints);
    }
    ShowPain();
    CryOut(damage);
    KickCamera(damage);
    if (isArmored && armorPoints < 0) BreakSuit();
}

void FPSPlayer::HealPlayer(float healAmt) {
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
    ShowHealth(hitPoints);
}

void FPSPlayer::ResetHealth() {
    ShowHealth(kFullHealth);
}

void FPSPlayer::Regenerate() {
    if (regenerateHealth && hitPoints < maxRegenHealth && Time::Now() > timeLastDamaged_ + healthRegenDelay) {
        HealPlayer(healthRegenRate * Time::Delta());
    }
}

void FPSPlayer::ShowHealth(float health) {
    const int shown = RoundToInt(health);
    if (managerUI_) managerUI_->SetHealth(static_cast<float>(shown), kFullHealth);
    const auto labels = UIInformationManager::Instance();
    if (!labels || !labels->m_HealthText) return;
    labels->m_HealthText->text = fmt::format("HP: {}", shown);
    labels->m_HealthText->color = WarningColor(health <= 40, health <= 25);
}

void FPSPlayer::ShowArmor(float fullArmor) {
    const int shown = RoundToInt(armorPoints);
    if (managerUI_) managerUI_->SetArmor(static_cast<float>(shown), fullArmor);
    const auto labels = UIInformationManager::Instance();
    if (labels && labels->m_ArmorText) labels->m_ArmorText->text = fmt::format("AP: {}", shown);
}

void FPSPlayer::ShowPain() {
    if (!painFadeObj) return;
    painFadeObj->SetActive(true);
    painFadeObj->Get<BloodController>()->ResetFade();
}

void FPSPlayer::CryOut(int damage) {
    const auto& cry = FPSWalkerComponent->holdingBreath ? painDrown
                      : damage > 30 || hitPoints < 40   ? painBig
                                                        : painLittle;
    if (!cry || Time::Now() <= gotHitTimer_) return;
    Say(cry);
    gotHitTimer_ = Time::Now() + Random().Real(0.5f, 0.75f);
}

void FPSPlayer::KickCamera(int damage) {
    const float pitch = RandomKickAngle();
    const float yaw = RandomKickAngle();
    const Quat target = Euler(camera_->LocalAngles() - Vec3(pitch, yaw, 0));
    const float strength = static_cast<float>(damage) / (painScreenKickAmt * 10) / (zoomed ? 3 : 1);
    camera_->SetLocalRotation(Slerp(camera_->LocalRotation(), target, Clamp(strength, 0, kStrongestKick)));
}

void FPSPlayer::WearSuit(float armor) {
    if (!isArmored) {
        FPSRigidBodyWalker& walker = *FPSWalkerComponent;
        walker.normalJumpSpeed = walker.jumpSpeed;
        walker.normalWalkSpeed = walker.walkSpeed;
        walker.normalSpeed = walker.sprintSpeed;
        walker.normalDoubleJump = walker.candoublejump;
    }
    isArmored = true;
    normalHitPoints = hitPoints;
    armorPoints = maximumArmorPoints = armor;
    Get<Footsteps>()->SetDinoSteps();
    ShowSuit(true);
    ShowArmor(armor);
}

void FPSPlayer::BreakSuit() {
    isArmored = false;
    ShowSuit(false);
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
    hitPoints = normalHitPoints;
    Get<Footsteps>()->UnsetDinoSteps();
}

void FPSPlayer::setInvencibilityTimer(int invencibilityTime) {
    Stop(kShieldRoutine);
    Start(kShieldRoutine, CountShieldDown(invencibilityTime));
}

Routine FPSPlayer::CountShieldDown(int seconds) {
    invencibilityActive = true;
    if (managerUI_) managerUI_->SetInvulnerabilityPanelStatus(true);
    for (;; --seconds) {
        if (managerUI_) managerUI_->UpdateInvulnerabilityShieldText(std::to_string(seconds));
        if (seconds <= 0) break;
        co_await WaitForSeconds(1);
    }
    invencibilityActive = false;
    if (managerUI_) managerUI_->SetInvulnerabilityPanelStatus(false);
}

void FPSPlayer::UpdateHunger(float amount) {
    ChangeNeed(hungerPoints, amount, hunger_, hungerGuiObjInstance);
}

void FPSPlayer::UpdateThirst(float amount) {
    ChangeNeed(thirstPoints, amount, thirst_, thirstGuiObjInstance);
}

void FPSPlayer::ChangeNeed(float& points, float amount, NeedTimes& times, const Handle<Object>& display) {
    if (!Alive()) return;
    points = Clamp(points + amount, 0, kWorstNeed);
    times.changed = Time::Now();
    ShowNeed(display, points);
}

void FPSPlayer::UpdateNeeds() {
    if (usePlayerHunger) {
        if (Time::Now() > hunger_.changed + hungerInterval) UpdateHunger(1);
        if (SufferNeed(hungerPoints, hunger_, starveInterval, starveAmt)) {
            starved_ = true;
            Time::SetScale(0);  // frees the mouse to answer the prompt
        }
    }
    if (usePlayerThirst) {
        if (Time::Now() > thirst_.changed + thirstInterval) UpdateThirst(1);
        if (SufferNeed(thirstPoints, thirst_, thirstDamInterval, thirstDamAmt)) Die();
    }
}

/// Returns whether it has just proved fatal.
bool FPSPlayer::SufferNeed(float points, NeedTimes& times, float interval, float healthChange) {
    if (points < kWorstNeed || Time::Now() <= times.harmed + interval || hitPoints <= 0) return false;
    HealPlayer(healthChange);
    ShowPain();
    timeLastDamaged_ = times.harmed = Time::Now();
    return !Alive();
}

void FPSPlayer::OnImmediateDraw() {
    if (!starved_) return;
    const Vec2 screen = Application::ScreenSize();
    const auto at = [&](float x, float y, float width) {
        return Rect{x * screen.x, y * screen.y, width * screen.x, 0.11f * screen.y};
    };
    GameStyle.fontSize = TruncateToInt(screen.x) / 35;
    GuiStyle style = GameStyle;
    style.background = nullptr;

    Gui::Box({0.15f * screen.x, 0.15f * screen.y, 0.7f * screen.x, 0.67f * screen.y}, "");
    Gui::Label(at(0.25f, 0.2f, 0.5f), "You just died", style);
    Gui::Label(at(0.25f, 0.35f, 0.5f), "Want to earn Health by watching an awesome Video Game Trailer?", style);
    const bool yes = Gui::Button(at(0.2f, 0.65f, 0.1f), "Yes", GameStyle);
    const bool no = Gui::Button(at(0.55f, 0.65f, 0.1f), "No", GameStyle);
    if (!yes && !no) return;

    starved_ = false;
    Time::SetScale(1);
    if (yes) {
        GiveReward();
    } else {
        object().Send("Die");
    }
}

}  // namespace quarry
