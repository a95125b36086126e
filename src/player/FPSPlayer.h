#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Gui.h"
#include "player/HoldOrToggle.h"
#include "services/AdStatusCallback.h"

namespace quarry {

class AudioClip;
class CameraKick;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Picture;
class PlayerWeapons;
class SmoothMouseLook;
class UIGamePlay;
class UIManager;
class Weapon;
class WeaponPickupC17;

/// The player's vitals, the level clock, death, aiming and the use ray. Registered in `Locator`.
/// The definitions are split by concern: PlayerVitals, PlayerNeeds and PlayerAim.
class FPSPlayer : public Behaviour, public AdStatusCallback {
public:
    /// May go below 0. The health bar is full from 100 on.
    float hitPoints = 100;
    /// The health to return to when the armour suit breaks.
    float normalHitPoints = 100;
    float maximumHitPoints = 200;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;  ///< seconds after the last damage
    float healthRegenRate = 25;  ///< points a second

    bool isArmored = false;
    float armorPoints = 100;
    float maximumArmorPoints = 200;
    /// The armour that fills the armour bar.
    float armorVar = 0;
    Handle<Object> helmetArmor, helmetSuit;
    bool invencibilityActive = false;

    /// Hunger and thirst count up to 100, and then change the health by their amount once every interval.
    bool usePlayerHunger = false, usePlayerThirst = false;
    float hungerPoints = 0, thirstPoints = 0;
    float hungerInterval = 7, thirstInterval = 7;
    float starveInterval = 3, thirstDamInterval = 3;
    float starveAmt = -5, thirstDamAmt = -5;
    Handle<Object> hungerGuiObj, thirstGuiObj;
    Handle<Object> hungerGuiObjInstance, thirstGuiObjInstance;
    /// The starvation prompt's; only its buttons take the background.
    GuiStyle GameStyle;

    /// The overlay with the `BloodController`.
    Handle<Object> painFadeObj;
    float painScreenKickAmt = 0.016f;
    AssetPtr<AudioClip> painLittle, painBig, painDrown, armorBreak, die, dieDrown, gasp, catchBreath, jumpfx;

    Handle<Object> levelLoadFadeObj;
    bool showHelpText = true;
    Handle<Object> helpGuiObj, helpGuiObjInstance;
    /// The behaviours on and below these stop when the level is restarted.
    std::vector<Handle<Object>> children;
    bool restarting = false;

    bool allowBulletTime = true;
    bool bulletTimeActive = false;
    float bulletTimeSpeed = 0.35f;
    AssetPtr<AudioClip> enterBulletTimeFx, exitBulletTimeFx;

    /// Aiming down the sights.
    bool zoomed = false;
    bool useSwapReticle = true;

    /// The inventory, on the weapon holder.
    Handle<PlayerWeapons> weaponManager;
    /// The weapon in hand; the inventory keeps it up to date.
    Handle<Weapon> WeaponBehaviorComponent;
    /// The components beside this one, set at creation.
    Handle<FPSRigidBodyWalker> FPSWalkerComponent;
    Handle<Ironsights> IronsightsComponent;
    Handle<InputControl> InputComponent;
    /// The camera's look, set at creation.
    Handle<SmoothMouseLook> MouseLookComponent;

    bool Alive() const { return hitPoints >= 1; }

    /// The one way in for harm. A hit that leaves the player dead opens the revive popup.
    void ApplyDamage(int damage);
    /// False once the level is won or is being left: then neither a hit nor a fall costs a life.
    bool LifeAtStake() const;
    /// A negative amount hurts.
    void HealPlayer(float healAmt);
    void GiveReward() { HealPlayer(100); }
    /// Shows full health without changing `hitPoints`.
    void ResetHealth();
    /// Ignores all damage for that many seconds.
    void setInvencibilityTimer(int invencibilityTime);
    /// Puts the armour suit on, and saves the walker's speeds for the caller to replace.
    void WearSuit(float armor);
    /// Takes back all that the armour suit changed.
    void restoreOriginalValues();
    /// Plays a sound at the player's ears.
    void Say(const AssetPtr<AudioClip>& sound, float volume = 1) const;
    void UpdateHunger(float amount);
    void UpdateThirst(float amount);

    /// Starts the countdown to the level's target time, if it has one.
    void StartClock();
    /// Counts the level's time up from 0:00, and the target time down on the HUD.
    void StartCountdown(int targetMinutes, int targetSeconds);
    /// Also leaves bullet time and freezes the shield's countdown.
    void StopClock();
    int GetMinutes() const { return elapsedSeconds_ / 60; }
    int GetSeconds() const { return elapsedSeconds_ % 60; }
    int CountingDownMinutes() const { return secondsLeft_ / 60; }
    int CountingDownSeconds() const { return secondsLeft_ % 60; }

    /// Moves the player back to the stored spawn point.
    void ReturnToStart();
    void ReenableCamera();
    /// Fades out and loads the level again.
    void Die();
    void Respawn() { Die(); }

    void Enterbullettime();
    void Exitbullettime();
    /// Half a second of bullet time.
    void SlowMo();

    void UISetTapElement(bool activeTap, bool activeLabel, AssetPtr<Picture> sprite);
    /// True shows the crosshair, false the tap icon in its place.
    void UpdateReticle(bool reticleType);
    void onVideoAdWatched(int) override {}
    void onVideoFailed() override {}

private:
    /// When hunger or thirst last changed, and last did harm.
    struct NeedTimes {
        float changed = 0;
        float harmed = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnImmediateDraw() override;

    void StartVitals();
    void TakeDamage(int damage);
    void BreakSuit();
    void ShowSuit(bool worn);
    void ShowHealth();
    void ShowHealth(float health, Color color);
    void ShowArmor(float armor, float fullArmor);
    void ShowPain();
    void CryOut(int damage);
    void KickCamera(int damage);
    void Regenerate();
    Routine CountShieldDown(int seconds);

    void StartNeeds();
    void UpdateNeeds();
    void ChangeNeed(float& points, float amount, NeedTimes& times, const Handle<Object>& display);
    bool SufferNeed(float points, NeedTimes& times, float interval, float healthChange);

    static Handle<Object> CreateDisplay(const Handle<Object>& original);
    Routine RunClock();
    Routine SlowBriefly();
    void Fade(bool fadeIn);
    void Restart();
    void TogglePause();
    void UpdateBulletTime();
    void SetBulletTime(bool active);

    void UpdateZoom(const Weapon& weapon);
    void UpdateCrosshair(const Weapon& weapon);
    bool CanUse(const Weapon& weapon) const;
    Handle<Object> UsableAhead() const;
    void UpdateUseRay(const Weapon& weapon);
    void OfferUse(const Object& usable);
    void OfferWeapon(const WeaponPickupC17& pickup);
    bool FindGamePlayUI();

    Handle<UIManager> managerUI_;
    Handle<UIGamePlay> gamePlayUI_;
    Handle<CameraKick> rig_;

    float timeLastDamaged_ = 0;
    /// No cry of pain is heard before this time.
    float gotHitTimer_ = -1;
    NeedTimes hunger_, thirst_;
    bool starved_ = false;

    int elapsedSeconds_ = 0;
    int secondsLeft_ = 0;
    float pausedTime_ = 1;

    HoldOrToggle zoomInput_;
    float zoomStopTime_ = 0;
    bool crosshairVisibleState_ = true;
    /// The tap icon has taken the crosshair's place.
    bool crosshairTextureState_ = false;
    /// The use input has been released since it last acted.
    bool pickUpBtnState_ = true;
};

}  // namespace quarry
