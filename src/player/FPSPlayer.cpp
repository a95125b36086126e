/*
 * Runs the player's life cycle: it finds the components the other methods rely on, starts the
 * level clock, and handles pause, bullet time, restart and death. Input is polled, with pause and
 * bullet time read each frame, and restart, aiming and the use ray on physics steps. Several paths
 * share the global time scale: pause stores and restores it, bullet time eases it, and starting,
 * restarting and destruction set it to 1. The clock and the short slow motion run as routines,
 * which StopClock ends together.
 */
#include "player/FPSPlayer.h"

#include "core/Data.h"
#include "core/LevelLoadFade.h"
#include "core/Locator.h"
#include "core/SceneManagement.h"
#include "core/UIGamePlay.h"
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "level/PowerUp.h"
#include "level/TimeManager.h"
#include "level/UISaveMe.h"
#include "player/CameraKick.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {
namespace {

constexpr float kFadeSeconds = 2;
/// A revived player drops in from this high above where the level began.
constexpr float kSpawnDrop = 1.5f;
/// The change of the time scale in one second of game time.
constexpr float kBulletTimeEase = 3;

Handle<Text> TimerLabel() {
    const auto labels = UIInformationManager::Instance();
    return labels ? labels->m_TimerText : nullptr;
}

}  // namespace

REFLECT(FPSPlayer, AMOUNTS(hitPoints, maximumHitPoints), CONFIGURED(regenerateHealth), AMOUNTS(maxRegenHealth),
        CONFIGURED(healthRegenDelay, healthRegenRate), AMOUNTS(armorPoints, maximumArmorPoints),
        CONFIGURED(armorVar, helmetArmor, helmetSuit, usePlayerHunger, usePlayerThirst, hungerPoints, thirstPoints,
                   hungerInterval, thirstInterval, starveInterval, thirstDamInterval),
        AMOUNTS(starveAmt, thirstDamAmt),
        CONFIGURED(hungerGuiObj, thirstGuiObj, GameStyle, painFadeObj, painScreenKickAmt, painLittle, painBig,
                   painDrown, armorBreak, die, dieDrown, gasp, catchBreath, jumpfx, levelLoadFadeObj, showHelpText,
                   helpGuiObj, children, allowBulletTime, bulletTimeSpeed, enterBulletTimeFx, exitBulletTimeFx,
                   useSwapReticle, weaponManager),
        STATE(normalHitPoints, isArmored, invencibilityActive, restarting, bulletTimeActive, zoomed,
              WeaponBehaviorComponent, GetMinutes, GetSeconds, CountingDownMinutes, CountingDownSeconds),
        OPERATIONS(GiveReward, ResetHealth, setInvencibilityTimer, restoreOriginalValues, UpdateHunger, UpdateThirst,
                   StartClock, StartCountdown, StopClock, ReturnToStart, ReenableCamera, Die, Respawn, Enterbullettime,
                   Exitbullettime, SlowMo, UpdateReticle, onVideoAdWatched, onVideoFailed),
        AMOUNT_OPERATIONS(ApplyDamage, HealPlayer));

void FPSPlayer::OnCreate() {
    Locator::Add(this);
    // Taken before anything can change the health, so that it holds the configured value.
    normalHitPoints = hitPoints;
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    IronsightsComponent = Get<Ironsights>();
    InputComponent = Get<InputControl>();
    MouseLookComponent = FPSWalkerComponent->CameraObj->Get<SmoothMouseLook>();
    rig_ = FPSWalkerComponent->CameraObj->GetInChildren<CameraKick>();
}

void FPSPlayer::OnStart() {
    managerUI_ = Locator::Get<UIManager>();
    gamePlayUI_ = Locator::Get<UIGamePlay>();

    // The raised point is what ReturnToStart teleports to later.
    Data::PlayerSpawnPoint(transform().Position() + kUp * kSpawnDrop);
    Data::PlayerSpawnRotation(transform().Rotation());
    Time::SetScale(1);
    Fade(true);
    if (showHelpText) helpGuiObjInstance = CreateDisplay(helpGuiObj);
    StartVitals();
    StartNeeds();
    UpdateReticle(true);
    StartClock();
}

void FPSPlayer::StartClock() {
    const auto missions = TimeManager::Instance();
    if (!missions || !SceneManagement::IsLevel()) return;
    // Level numbers start at 1 and the index at 0, so level 3 looks up its times at index 2.
    const int level = missions->m_LevelIndex = SceneManagement::LevelNumber() - 1;
    StartCountdown(missions->MinutesToBeat(level), missions->SecondsToBeat(level));
    // The label shows the required time until the clock's first tick, a second later, writes over
    // it.
    if (const auto label = TimerLabel()) label->text = TimeManager::FormatTimeRequire(level);
}

void FPSPlayer::OnFrame() {
    if (InputComponent->pausePress) TogglePause();
    if (allowBulletTime) UpdateBulletTime();
    Regenerate();
    UpdateNeeds();
}

void FPSPlayer::OnPhysicsStep() {
    // The input is a hold and stays set over many steps; the flag lets it start one restart only.
    if (InputComponent->restartHold && !restarting) Restart();
    if (!weaponManager || !weaponManager->activeWeapon) return;

    const Weapon& weapon = *weaponManager->activeWeapon;
    UpdateZoom(weapon);
    UpdateCrosshair(weapon);
    UpdateUseRay(weapon);
}

Handle<Object> FPSPlayer::CreateDisplay(const Handle<Object>& original) {
    return original ? Spawn(original) : nullptr;
}

void FPSPlayer::Say(const AssetPtr<AudioClip>& sound, float volume) const {
    PlayClipAtPoint(sound, rig_->transform().Position(), volume);
}

void FPSPlayer::StartCountdown(int targetMinutes, int targetSeconds) {
    elapsedSeconds_ = 0;
    constexpr double kSecondsPerMinute = 60;
    // A target of 1 minute and 30 seconds gives 90; a negative one counts as 0.
    secondsLeft_ = std::max(TruncateToInt(kSecondsPerMinute * targetMinutes + targetSeconds), 0);
    if (const auto label = TimerLabel()) label->color = kWhite;
    // A second clock beside the old one would count every second twice.
    Stop("clock");
    Start("clock", RunClock());
}

Routine FPSPlayer::RunClock() {
    // Each wait ends on a whole frame, so waiting a second at a time would let the clock run slow.
    const float start = Time::Now();
    while (true) {
        // The wait is measured from the start: if the first tick comes at 1.02 seconds, the next
        // wait is 0.98, so delays do not add up.
        co_await WaitForSeconds(start + static_cast<float>(elapsedSeconds_ + 1) - Time::Now());
        ++elapsedSeconds_;
        // Tested before the decrement, so the second that reaches 0:00 is still in time. With a
        // target of 90 seconds, tick 90 shows 0:00 in white and tick 91 turns it red.
        const bool overdue = secondsLeft_ == 0;
        if (!overdue) --secondsLeft_;

        if (const auto label = TimerLabel()) {
            label->text = FormatClock(CountingDownMinutes(), CountingDownSeconds());
            if (overdue) label->color = kRed;
        }
    }
}

void FPSPlayer::StopClock() {
    // Must come first: stopping all routines also ends SlowBriefly, which could then no longer
    // switch bullet time off.
    if (bulletTimeActive) Exitbullettime();
    StopAllRoutines();
}

void FPSPlayer::ReturnToStart() {
    FPSWalkerComponent->Teleport(Data::PlayerSpawnPoint());
    // The camera has to jump as well, or it would glide after the body from the old place.
    rig_->Respawn();
}

void FPSPlayer::ReenableCamera() {
    MouseLookComponent->SetEnabled(true);
}

void FPSPlayer::Die() {
    PowerUp::NoPowerUp();
    // Cleared directly and not through SetBulletTime, so that the exit sound does not play over
    // the death cry.
    bulletTimeActive = false;
    FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    Say(walker.drowning ? dieDrown : die);
    walker.inputX = walker.inputY = 0;
    walker.cancelSprint = true;
    Fade(false);
}

void FPSPlayer::OnDestroy() {
    // The shell keeps the revive popup, but it asks about this player's life, which ends here.
    if (managerUI_ && managerUI_->saveMe) managerUI_->saveMe->object().SetActive(false);
    Time::SetScale(1);  // or bullet time would go on in the menus
}

void FPSPlayer::Fade(bool fadeIn) {
    Spawn(levelLoadFadeObj)->Get<LevelLoadFade>()->FadeAndLoadLevel(kBlack, kFadeSeconds, fadeIn);
}

void FPSPlayer::Restart() {
    Time::SetScale(1);
    Fade(false);
    restarting = true;
    for (const Handle<Object>& child : children) {
        for (const auto& behaviour : child->GetAllInChildren<Behaviour>()) behaviour->SetEnabled(false);
    }
}

void FPSPlayer::TogglePause() {
    const float scale = Time::Scale();
    // Only a running scale is remembered, so a pause during bullet time returns to 0.35 and not to
    // 1.
    if (scale > 0) pausedTime_ = scale;
    if (managerUI_) {
        managerUI_->TogglePause();
        if (Time::Scale() == scale) return;  // the shell pauses at the end of the frame, or another popup is open
    }
    // Reached without a shell, or when the shell has changed the scale itself. The remembered
    // scale then replaces whatever it set.
    Time::SetScale(scale > 0 ? 0 : pausedTime_);
}

void FPSPlayer::UpdateBulletTime() {
    if (InputComponent->bulletTimePress) SetBulletTime(!bulletTimeActive);
    const float scale = Time::Scale();
    Get<AudioSource>()->pitch = scale;
    // A scale of 0 is a pause, which the easing must leave alone.
    if (scale <= 0) return;

    const float eased = MoveTowards(scale, bulletTimeActive ? bulletTimeSpeed : 1, kBulletTimeEase * Time::Delta());
    // Outside bullet time the scale is drawn to 1 and snaps there once within 0.05 of it. While
    // bullet time is allowed, no other code can therefore hold the scale at, say, 0.5 without this
    // undoing it.
    Time::SetScale(bulletTimeActive || 1 - scale > 0.05f ? eased : 1);
}

void FPSPlayer::SetBulletTime(bool active) {
    Get<AudioSource>()->PlayOneShot(active ? enterBulletTimeFx : exitBulletTimeFx);
    bulletTimeActive = active;
}

void FPSPlayer::Enterbullettime() {
    // The check keeps the sound from playing again when bullet time is already on. Exitbullettime
    // has no such check, so its callers in this class test the flag first.
    if (allowBulletTime && !bulletTimeActive) SetBulletTime(true);
}

void FPSPlayer::Exitbullettime() {
    SetBulletTime(false);
}

void FPSPlayer::SlowMo() {
    Start(SlowBriefly());
}

Routine FPSPlayer::SlowBriefly() {
    Enterbullettime();
    co_await WaitForSeconds(0.5f);
    // A key press or death may have ended bullet time during the wait. Bullet time that was
    // already on before the call ends here too.
    if (bulletTimeActive) Exitbullettime();
}

}  // namespace quarry
