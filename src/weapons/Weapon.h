#pragma once

#include <optional>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/scene/Behaviour.h"
#include "weapons/WeaponAttachment.h"
#include "weapons/WeaponID.h"
#include "weapons/WeaponValues.h"

namespace quarry {

class Animation;
class AudioClip;
class AudioSource;
class CameraKick;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Picture;
class PlayerWeapons;
class WeaponStats;
struct RaycastHit;

/// One weapon of the player's, the bare hands included. The inventory keeps only the one in hand active.
///
/// Its own animation player has the lowering motion ("RifleSprinting" or "PistolSprinting"; 0 is raised, 1 lowered).
/// That of `weaponMesh` has "Fire", "Reload", "Ready", "Neutral", "MeleeSwingLeft" and "MeleeSwingRight".
/// The definitions are split by concern: WeaponFiring, WeaponReload, WeaponPose, WeaponHits and WeaponFeedback.
class Weapon : public Behaviour {
public:
    using Values = WeaponValues;

    /// How far down the lowering motion may be while the weapon still counts as raised.
    static constexpr float kRaisedEnough = 0.35f;

    WeaponType type = WeaponType::None;
    WeaponID id = WeaponID::Unarmed;
    /// Owned from the first play.
    bool startedWeapon = false;
    /// Carried and selectable; false again once it is dropped.
    bool unlocked = false;
    /// The bare hands: they neither fire nor reload.
    bool unarmed = false;
    /// The upgrades are added to them when the weapon starts.
    Values _values;
    /// Price and upgrades; none for a weapon that the shop does not know.
    AssetPtr<WeaponStats> stats;
    /// Without it the weapon takes neither upgrades nor pending ammunition.
    std::optional<WeaponAttachmentManager> attachmentManager;
    AssetPtr<Picture> mySprite;
    Handle<Object> weaponMesh;
    /// The part of `weaponMesh` that is the weapon alone, without hands: what pickups and the shop show.
    Handle<Object> displayModel;

    bool droppable = true;
    /// Counts towards the carry limit.
    bool addsToTotalWeaps = true;
    /// Its pickup stayed in the world, so dropping it would make a second one.
    bool dropWillDupe = false;
    Handle<Object> weaponDropObj;

    /// The reserve, outside the clip.
    int ammo = 150;
    int maxAmmo = 999;
    int bulletsLeft = 0;
    int bulletsPerClip = 30;
    /// Bullets loaded by one reload step: the whole clip (or more) for a magazine, fewer for shell by shell.
    int bulletsToReload = 50;

    bool fireModeSelectable = false;
    bool semiAuto = false;
    bool burstFire = false;
    /// The fire mode cycles through all three modes.
    bool burstAndAuto = false;
    int burstShots = 3;
    /// Enemies do not hear it.
    bool silentShots = false;
    bool fireableUnderwater = true;
    /// Fires as if the trigger were held.
    bool aiFire = false;
    /// Seconds from a swing to its hit test; 0 for a firearm.
    float meleeSwingDelay = 0;
    bool oneSided = false;
    /// A melee weapon that is thrown: it uses ammunition and hits like a firearm.
    bool ThrowAnim = false;

    /// Pellets in one shot.
    int projectileCount = 1;
    int force = 200;
    LayerMask bulletMask;
    /// Greatest sideways drift of a pellet for each unit that it flies.
    float shotSpread = 0;

    float reloadTime = 1.75f;
    /// Seconds for which closing the action after the last shell blocks firing.
    float reloadLastTime = 1.2f;
    /// Seconds after being drawn before it can fire or reload.
    float readyTime = 0.6f;
    float fireAnimSpeed = 1;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1;

    /// Poses, bob and sway, all applied by `Ironsights` and `GunSway`.
    Vec3 weaponNormalPosition, weaponZoomPosition, weaponSprintPosition;
    bool canZoom = true;
    /// Held in one hand: it has the pistol's motions and recovers sooner from a sprint.
    bool PistolSprintAnim = false;
    float swayAmountUnzoomed = 1, swayAmountZoomed = 1;
    float sprintBobAmountX = 1, sprintBobAmountY = 1, walkBobAmountX = 1, walkBobAmountY = 1;
    float kickBackAmtUnzoom = -0.025f, kickBackAmtZoom = -0.0175f;
    /// The angles at rest, in degrees.
    Vec3 gunAnglesTarget;

    /// The jolt of the view, which eases back by itself.
    float kickUp = 7, kickSide = 2;
    /// The climb of the aim, which the player has to pull back.
    bool useViewClimb = false;
    float viewClimbUp = 1, viewClimbSide = 1, viewClimbRight = 0.75f;
    /// Climb and spread grow over a string of shots; the larger the two divisors, the slower.
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f, aimDirRecoilIncrease = 2;

    Handle<Transform> muzzleFlash;
    Handle<Object> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    /// Intensity lost each second.
    float muzzleLightReduction = 100;

    /// The physical shell, and the model that trails it.
    Handle<Object> shellPrefabRB, shellPrefabMesh;
    Handle<Transform> shellEjectPosition;
    Vec3 shellScale = kOne;
    float shellEjectDelay = 0;
    float shellForce = 0.2f, shellUp = 0.75f, shellSide = 1, shellForward = 0.1f;
    float shellRotateUp = 0.25f, shellRotateSide = 0.25f;
    int shellDuration = 5;

    /// The arrow or bolt that lies on the weapon.
    Handle<Object> heldProjectileMesh;
    /// Only for show: the hit has landed before it sets off.
    Handle<Object> projectileObj;
    /// Units a frame.
    float projectileSpeed = 1;
    Handle<Object> impactObj;
    float impactDuration = 0.5f;

    AssetPtr<AudioClip> fireSnd, reloadSnd, noammoSnd, readySnd;

    /// The player's pose allows firing.
    bool canShoot = true;
    /// A shot was fired less than 0.4 s ago.
    bool shooting = false;
    float shootStartTime = 0;
    /// Shots in the current string.
    int bulletsJustFired = 0;
    /// Bullets loaded so far by a shell-by-shell reload.
    int bulletsReloaded = 0;
    /// The action is being closed after the last shell, which was loaded at `reloadLastStartTime`.
    bool lastReload = false;
    float reloadLastStartTime = 0;

    const Values& values() const { return _values; }
    int damage() const { return _values.damage; }
    float fireRate() const { return _values.fireRate; }
    float range() const { return _values.range; }
    float fov() const { return _values.fov; }

    bool IsMelee() const { return meleeSwingDelay != 0; }
    bool Swings() const { return IsMelee() && !ThrowAnim; }
    bool LoadsShellByShell() const { return bulletsToReload < bulletsPerClip; }

    /// Fires one shot or makes one swing, if the weapon is loaded, rested and raised.
    void Fire();
    /// Adds to the reserve, up to `maxAmmo`.
    void AddAmmo(int amount);
    /// Adds the equipped upgrades to the values.
    void SetCurrentValues();
    /// Takes `id` from the name of its object, which may be only a piece of the weapon's name.
    void SetID();

    /// The direction of one pellet in the world; not of unit length.
    Vec3 SprayDirection() const;
    /// Pushes and damages what a pellet struck, and shows the impact.
    void HitObject(const RaycastHit& hit, Vec3 direction);

    /// Makes it one of that inventory's weapons, before it is first enabled.
    void JoinInventory(PlayerWeapons& inventory);
    /// The inventory's three steps of a switch: the first two for the weapon in hand, the last for the next one.
    void BeginPutAway(bool alreadyLowered);
    void PutAway();
    void TakeOut(bool stayLowered);
    void HideMuzzleFlash();

private:
    enum class FireMode { Semi, Burst, Automatic };

    static constexpr std::string_view kReloadRoutine = "Reload";
    static constexpr std::string_view kShellRoutine = "SpawnShell";
    /// Seconds of most cross-fades.
    static constexpr float kFade = 0.35f;

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void SetUpAsArmed();
    void TakeUpgradesAndPendingAmmo();
    void ShowAmmo() const;
    void RefillWhenDry() const;
    void Click();
    AudioSource& HandlingSource();
    Animation& OwnMotions() const;
    Animation& ModelMotions() const;
    Animation& CameraMotions() const;
    static void Replay(Animation& player, std::string_view motion, float speed, float fade = kFade);

    FireMode Mode() const;
    void ReadTrigger();
    void ContinueBurst();
    void EndBurst();
    void ClickWhenDry();
    void ReadFireModeInput();
    void NextFireMode();
    bool RefusesUnderwater();
    bool ReloadBlocksFiring() const;
    Routine FireOneShot();
    void PlaySwing(bool right);

    void Raise();
    void ReadReloadInput();
    void UpdateReadiness();
    bool ReloadIsInterrupted() const;
    void AbandonReload();
    void ReloadEmptyClip();
    void UpdateCanShoot();
    bool PoseAllowsFiring() const;
    void UpdateLowering();
    void StopReload();
    Routine Reload();
    void PlayMagazineReload();
    void LoadShells();
    /// Moves up to `wanted` bullets from the reserve to the clip, and says whether the reserve had them all.
    bool Load(int wanted);
    std::string_view LoweringMotion() const;
    bool IsRaised() const;
    void SetLowering(float progress, float speed, float fade);
    void CancelShellReload();

    void TracePellet();
    void TraceSwing(Vec3 direction);
    float RecoilGrowth(float divisor) const;

    void WeaponKick();
    void ClimbView(float up, float side) const;
    void RestGunAngles();
    void SmoothGunAngles();
    void MuzzFlash();
    void FadeMuzzleFlash();
    void ChooseFlashFade(bool slow);
    Routine SpawnShell();
    Routine HideProjectile();
    void FireProjectile(Vec3 target, Vec3 direction) const;

    Handle<FPSPlayer> player_;
    Handle<FPSRigidBodyWalker> walker_;
    Handle<Ironsights> sights_;
    Handle<InputControl> input_;
    Handle<PlayerWeapons> inventory_;
    Handle<CameraKick> rig_;
    /// The inventory's sources: one for shots, one for everything else.
    Handle<AudioSource> firefx_, otherfx_;

    /// Latches that make one press do one thing.
    bool semiState_ = false;
    bool burstHold_ = false;
    bool cantFireState_ = false;
    bool waterFireState_ = false;

    bool burstState_ = false;
    int burstShotsFired_ = 0;
    bool swingSide_ = false;
    /// Pellets of this shot that struck flesh.
    int hitCount_ = 0;

    /// When it was last drawn, and when it last came up from being lowered.
    float startTime_ = 0;
    float recoveryTime_ = 0;
    /// It has come up, at `recoveryTime_`.
    bool sprintState_ = false;
    /// The lowering motion is playing forwards.
    bool sprintAnimState_ = false;

    float reloadStartTime_ = 0;
    float reloadEndTime_ = 0;
    /// A sprint may not complete this reload.
    bool sprintReloadState_ = false;

    Vec3 gunAngles_, gunAngleVel_;
    Color muzzleFlashColor_{1, 1, 1, 0};
    /// Alpha lost each second.
    float muzzleFlashReduction_ = 6.5f;
};

}  // namespace quarry
