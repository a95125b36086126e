/*
 * Sets a weapon up and runs its regular work; shooting, reloading and posing are called from here
 * but defined elsewhere. `JoinInventory` has to come first, because the steps use the handles it
 * stores without checking them. The physics step then keeps the ammunition display, readiness and
 * lowering up to date, while the frame step reads input and fades effects. Both measure time from
 * `shootStartTime`: one ends a string of shots, the other clears `shooting`.
 */
#include "weapons/Weapon.h"

#include "core/Data.h"
#include "core/SaturatedSum.h"
#include "core/UIInformationManager.h"
#include "core/UIManager.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/EarnAmmoScript.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "services/Connectivity.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/WeaponNames.h"
#include "weapons/WeaponStats.h"

namespace quarry {

REFLECT(Weapon,
        CONFIGURED(type, id, startedWeapon, unlocked, unarmed, _values, stats, attachmentManager, mySprite, weaponMesh,
                   displayModel, droppable, addsToTotalWeaps, dropWillDupe, weaponDropObj),
        AMOUNTS(ammo, maxAmmo, bulletsLeft, bulletsPerClip, bulletsToReload),
        CONFIGURED(fireModeSelectable, semiAuto, burstFire, burstAndAuto), AMOUNTS(burstShots),
        CONFIGURED(silentShots, fireableUnderwater, aiFire, meleeSwingDelay, oneSided, ThrowAnim),
        WITHIN(projectileCount, 0, 128), CONFIGURED(force, bulletMask, shotSpread),
        CONFIGURED(reloadTime, reloadLastTime, readyTime, fireAnimSpeed, reloadAnimSpeed, shellRldAnimSpeed,
                   readyAnimSpeed),
        CONFIGURED(weaponNormalPosition, weaponZoomPosition, weaponSprintPosition, canZoom, PistolSprintAnim,
                   swayAmountUnzoomed, swayAmountZoomed, sprintBobAmountX, sprintBobAmountY, walkBobAmountX,
                   walkBobAmountY, kickBackAmtUnzoom, kickBackAmtZoom, gunAnglesTarget),
        CONFIGURED(kickUp, kickSide, useViewClimb, viewClimbUp, viewClimbSide, viewClimbRight, useRecoilIncrease),
        AMOUNTS(shotsBeforeRecoil), CONFIGURED(viewKickIncrease, aimDirRecoilIncrease),
        CONFIGURED(muzzleFlash, muzzleLightObj, muzzleLightDelay, muzzleLightReduction, shellPrefabRB, shellPrefabMesh,
                   shellEjectPosition, shellScale, shellEjectDelay, shellForce, shellUp, shellSide, shellForward,
                   shellRotateUp, shellRotateSide, shellDuration),
        CONFIGURED(heldProjectileMesh, projectileObj, projectileSpeed, impactObj, impactDuration, fireSnd, reloadSnd,
                   noammoSnd, readySnd),
        STATE(canShoot, shooting, shootStartTime, bulletsJustFired, bulletsReloaded, lastReload, reloadLastStartTime,
              values, damage, fireRate, range, fov),
        OPERATIONS(Fire, SetCurrentValues, SetID), AMOUNT_OPERATIONS(AddAmmo));

namespace {

/// A pause this long ends a string of shots.
constexpr float kStringGap = 0.75f;
constexpr float kShootingTime = 0.4f;

}  // namespace

void Weapon::JoinInventory(PlayerWeapons& inventory) {
    inventory_ = inventory;
    player_ = inventory.playerObj->Get<FPSPlayer>();
    walker_ = inventory.playerObj->Get<FPSRigidBodyWalker>();
    sights_ = inventory.playerObj->Get<Ironsights>();
    input_ = inventory.playerObj->Get<InputControl>();
    rig_ = walker_->CameraObj->GetInChildren<CameraKick>(Include::Inactive);
    firefx_ = inventory.FireSource();
    otherfx_ = inventory.HandlingSource();

    // Now rather than at the start, since pickups and screens read these of weapons that were never drawn.
    bulletsLeft = IsMelee() ? bulletsPerClip : Clamp(bulletsLeft, 0, bulletsPerClip);
    ammo = Clamp(ammo, 0, maxAmmo);
    // Capping at the clip size keeps the test for shell-by-shell loading valid: 50 with a clip of
    // 30 becomes 30, which is not less than the clip and so means a magazine.
    bulletsToReload = Clamp(bulletsToReload, 0, bulletsPerClip);
}

void Weapon::OnEnable() {
    // Being enabled before joining an inventory does nothing. Afterwards the weapon is raised only
    // as part of a switch, and not in the first moments of a level.
    if (inventory_ && !unarmed && inventory_->switching && PlayerWeapons::LevelHasSettled()) Raise();
}

void Weapon::OnStart() {
    if (unarmed || IsMelee()) canZoom = false;
    if (!unarmed) SetUpAsArmed();
    if (attachmentManager) TakeUpgradesAndPendingAmmo();
}

void Weapon::SetUpAsArmed() {
    // At time 0 this makes the last shot look 1 s old, past both the 0.75 s and the 0.4 s limit,
    // so a weapon that has not fired does not count as shooting.
    shootStartTime = -1;
    HideMuzzleFlash();
    ChooseFlashFade(semiAuto);
    RestGunAngles();
}

void Weapon::TakeUpgradesAndPendingAmmo() {
    // The manager has to know the weapon and be initialized before the values are worked out,
    // since they are computed from it.
    attachmentManager->Set(id);
    attachmentManager->Initialize();
    SetCurrentValues();

    ammo = SaturatedSum(ammo, Data::GetCount(NameOf(id)));
    // The count has just gone into the reserve, so it is cleared to keep the next start from
    // adding it again.
    Preferences::SetInt(NameOf(id), 0);
}

void Weapon::SetCurrentValues() {
    // The result replaces its own input, so a second call starts from values that already include
    // the upgrades.
    if (stats && attachmentManager) _values = stats->GetValues(_values, *attachmentManager);
}

void Weapon::SetID() {
    // A name that matches no weapon leaves the present id in place.
    id = WeaponWhoseNameHas(object().Name()).value_or(id);
}

void Weapon::AddAmmo(int amount) {
    // Negative amounts count as 0, and the sum saturates before it is capped: 990 plus 20 with a
    // maximum of 999 gives 999.
    ammo = std::min(SaturatedSum(ammo, std::max(amount, 0)), maxAmmo);
}

void Weapon::OnPhysicsStep() {
    // This comes before the check for bare hands, so that the display is also refreshed while they
    // are out.
    ShowAmmo();
    if (unarmed) return;

    if (player_->Alive()) {
        UpdateReadiness();
        ClickWhenDry();
        if (Time::Now() - shootStartTime > kStringGap) bulletsJustFired = 0;
    }
    // Lowering goes on after the player's death, unlike readiness and the dry click.
    UpdateLowering();
}

void Weapon::OnFrame() {
    // The offer is updated before the pause check, so it still appears or hides while time stands
    // still.
    if (!unarmed) RefillWhenDry();
    if (Time::Scale() <= 0) return;
    // Sounds follow slow motion: at half speed, both sources play at half pitch.
    firefx_->pitch = otherfx_->pitch = Time::Scale();
    if (unarmed) return;

    if (player_->hitPoints > 0) {
        FadeMuzzleFlash();
        ReadFireModeInput();
        ReadReloadInput();
        ReadTrigger();
        if (Time::Now() - shootStartTime > kShootingTime) shooting = false;
    }
    SmoothGunAngles();
}

void Weapon::RefillWhenDry() const {
    const auto ui = UIManager::Instance();
    if (!ui) return;
    // One bullet in either the clip or the reserve is enough to hide the offer, and so is a
    // missing connection.
    if (bulletsLeft > 0 || ammo > 0 || !InternetPing::Available()) {
        ui->m_EarnAmmoButton->HideOffer();
    } else {
        ui->m_EarnAmmoButton->RewardAmmo();
    }
}

void Weapon::ShowAmmo() const {
    if (const auto labels = UIInformationManager::Instance(); labels && labels->m_AmmoText) {
        labels->m_AmmoText->SetText(fmt::format("AMMO: {}/{}", bulletsLeft, ammo));
    }
    if (const auto ui = UIManager::Instance()) {
        ui->SetAmmo(static_cast<float>(bulletsLeft), static_cast<float>(bulletsPerClip));
    }
}

void Weapon::Click() {
    AudioSource& source = HandlingSource();
    // The click starts at normal pitch even in slow motion, overriding what `HandlingSource` has
    // just set; the next running frame puts the time scale back.
    source.pitch = 1;
    source.PlayOneShot(noammoSnd);
}

AudioSource& Weapon::HandlingSource() {
    // The source belongs to the inventory and is shared, so volume and pitch are set anew at each
    // use.
    otherfx_->volume = 1;
    otherfx_->pitch = Time::Scale();
    return *otherfx_;
}

Animation& Weapon::OwnMotions() const {
    return *Get<Animation>();
}

Animation& Weapon::ModelMotions() const {
    return *weaponMesh->Get<Animation>();
}

Animation& Weapon::CameraMotions() const {
    return *rig_->Get<Animation>();
}

void Weapon::Replay(Animation& player, std::string_view motion, float speed, float fade) {
    // Without the rewind, a motion that is still playing would carry on from where it is instead
    // of starting over, as repeated shots need.
    player.Rewind(motion);
    player.State(motion).speed = speed;
    player.CrossFade(motion, fade);
}

}  // namespace quarry
