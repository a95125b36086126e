/*
 * Carries out the answer to the revive popup: continuing heals the player and resumes the level,
 * while giving up kills the player and loads a scene. Showing the popup stops game time, and both
 * answers set the scale back to 1 and hide the object. `SaveLife` and `DontSave` do nothing until
 * `RaiseGuard` has raised the guard; `FreeSaveLife` calls `GiveReward` directly and so skips it.
 */
#include "level/SaveLifeScript.h"

#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIManager.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/PowerUp.h"
#include "level/UISaveMe.h"
#include "player/FPSPlayer.h"

namespace quarry {
namespace {

constexpr float kUsualHealthReward = 100;

}  // namespace

REFLECT(SaveLifeScript,
        CONFIGURED(invulnerabilityShieldDuration, OverrideHealthReward, HealthReward, saveText, adImage, freeIcon),
        STATE(m_SafeGuard, m_FellDown),
        OPERATIONS(FallingDown, SaveLife, FreeSaveLife, GiveReward, DontSave, KillPlayer, onVideoAdWatched,
                   onVideoFailed));

void SaveLifeScript::OnEnable() {
    Start(RaiseGuard());
    if (saveText) saveText->text = "Continue for free!";
    if (adImage) adImage->sprite = freeIcon;
    Time::SetScale(0);
}

Routine SaveLifeScript::RaiseGuard() {
    m_SafeGuard = false;
    // Counts real seconds because `OnEnable` sets the time scale to 0, and a wait on game time
    // would not end.
    co_await WaitForRealSeconds(1);
    m_SafeGuard = true;
}

void SaveLifeScript::SaveLife() {
    if (!m_SafeGuard) return;
    GiveReward();
    ++UIManager::Instance()->adsCount;
}

void SaveLifeScript::FreeSaveLife() {
    GiveReward();
    UIManager::Instance()->saveMe->object().SetActive(false);
}

void SaveLifeScript::GiveReward() {
    FPSPlayer& player = *Locator::Get<FPSPlayer>();
    // Reading the flag also clears it, so one fall sends the player back once and a later revive
    // heals on the spot.
    if (std::exchange(m_FellDown, false)) player.ReturnToStart();
    player.ReenableCamera();
    // `HealPlayer` takes an amount and not a target, so the present points are subtracted: at 30
    // points the usual reward asks for 70, and an override of 200 asks for 170.
    player.HealPlayer((OverrideHealthReward ? HealthReward : kUsualHealthReward) - player.hitPoints);
    if (invulnerabilityShieldDuration > 0) player.setInvencibilityTimer(invulnerabilityShieldDuration);

    object().SetActive(false);
    Time::SetScale(1);
}

void SaveLifeScript::DontSave() {
    if (!m_SafeGuard) return;
    Time::SetScale(1);
    UIManager::Instance()->SetInvulnerabilityPanelStatus(false);
    KillPlayer();
    Locator::Get<FPSPlayer>()->ResetHealth();
    object().SetActive(false);
}

void SaveLifeScript::KillPlayer() {
    m_FellDown = false;  // the popup outlives the level, and the next death may be no fall
    Locator::Get<FPSPlayer>()->object().Send("Die");

    PowerUp::NoPowerUp();
    if (PowerUp::GetNoPowerUp()) {
        PowerUp::PlayerDied();
        SceneManagement::Load(SceneName::kLevelSelect);
    } else {
        PowerUp::Reset();
        SceneManagement::Load(SceneManagement::Name());  // the extra levels have no build index
    }
}

}  // namespace quarry
