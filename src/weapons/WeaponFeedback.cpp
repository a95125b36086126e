/*
 * Produces what the player sees and feels of a shot: camera jolt, view climb, muzzle flash,
 * ejected shell and flying projectile. Fire and FireOneShot set these off, and the flash then runs
 * down through FadeMuzzleFlash, at the rate that ChooseFlashFade picked. The shell and the held
 * projectile are routines because they wait part of the way through. Gun angles are kept in a
 * field and written to the transform, either at once or smoothed.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "player/CameraKick.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/SmoothMouseLook.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/ShellEjection.h"
#include "weapons/VisibleProjectile.h"
#include "weapons/Weapon.h"

namespace quarry {

namespace {

constexpr std::string_view kFlashTint = "_TintColor";
constexpr float kFlashIntensity = 8;
constexpr float kGunAngleSmoothing = 0.14f;

}  // namespace

void Weapon::WeaponKick() {
    // Melee weapons never count as braced, even when the player is zoomed or prone.
    const bool braced = (player_->zoomed || walker_->prone) && !IsMelee();
    const bool shuffling = walker_->crouched && (walker_->inputX != 0 || walker_->inputY != 0);
    // Braced wins over shuffling, so crouching and moving while zoomed still gives 1.
    const float strength = braced ? 1 : shuffling ? 2.75f : 1.75f;
    const float side = kickSide * strength * Random().Real(-2, 2);
    // With kickUp 1 and a strength of 1.75, the jolt upwards lies between 2.625 and 3.5.
    const float up = kickUp * strength * Random().Real(1.5f, 2);

    rig_->Jolt(up, side, 0.1f);
    // Only a fraction of the jolt reaches the view: an upward jolt of 2.8 passes on 0.35.
    if (useViewClimb) ClimbView(up / 8, side / 4);
}

void Weapon::ClimbView(float up, float side) const {
    Vec2 climb;
    if (viewClimbUp > 0) climb.y = up * viewClimbUp;
    // viewClimbRight is a steady drift that doesn't depend on the random side kick.
    if (viewClimbSide > 0 || viewClimbRight > 0) climb.x = viewClimbRight + side * viewClimbSide;
    if (useRecoilIncrease) {
        const float growth = walker_->prone ? 0.5f : RecoilGrowth(viewKickIncrease);
        // Sideways climb keeps three times the share of upward climb: when prone, the growth of
        // 0.5 gives factors of 0.25 and about 0.083.
        climb *= Vec2(growth / 2, growth / 6);
    }

    for (const auto& look : {player_->MouseLookComponent, sights_->AimingSmoothMouseLookComponent}) {
        // Either of the two looks may be absent; those present get the same climb, added to what
        // they already hold.
        if (!look) continue;
        look->recoilX += climb.x;
        look->recoilY += climb.y;
    }
}

void Weapon::RestGunAngles() {
    gunAngles_ = gunAnglesTarget;
    transform().SetLocalAngles(gunAngles_);
}

void Weapon::SmoothGunAngles() {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis keeps its own velocity in gunAngleVel_ from frame to frame, which the
        // smoothing needs to carry on where it stopped.
        gunAngles_[axis] = SmoothDampAngle(gunAngles_[axis], gunAnglesTarget[axis], gunAngleVel_[axis],
                                           kGunAngleSmoothing, Time::Delta());
    }
    transform().SetLocalAngles(gunAngles_);
}

void Weapon::MuzzFlash() {
    if (!muzzleFlash) return;

    const bool underwater = walker_->holdingBreath;
    // Underwater the light is not switched on, and the flash takes the inventory's water colour
    // instead of white.
    if (muzzleLightObj && !underwater) {
        Light& light = *muzzleLightObj->Get<Light>();
        light.SetEnabled(true);
        light.intensity = kFlashIntensity;
    }

    muzzleFlashColor_ = (underwater ? inventory_->waterMuzzleFlashColor : kWhite).WithAlpha(Random().Real(0.4f, 0.5f));
    muzzleFlash->SetLocalRotation(AngleAxis(Random().Real(0, 360), kForward));
    Renderer& flash = *muzzleFlash->Get<Renderer>();
    flash.OwnMaterial()->SetColor(kFlashTint, muzzleFlashColor_);
    flash.SetEnabled(true);
}

void Weapon::ChooseFlashFade(bool slow) {
    // The rate is alpha lost per second. From an alpha of 0.5 the flash lasts 0.25 seconds at 2,
    // about 0.14 at 3.5 and about 0.08 at 6.5. Several projectiles win over `slow`.
    muzzleFlashReduction_ = projectileCount > 1 ? 2 : slow ? 3.5f : 6.5f;
}

void Weapon::FadeMuzzleFlash() {
    if (const auto flash = muzzleFlash ? muzzleFlash->Get<Renderer>() : nullptr; flash && flash->Enabled()) {
        muzzleFlashColor_.a -= muzzleFlashReduction_ * Time::Delta();
        flash->OwnMaterial()->SetColor(kFlashTint, muzzleFlashColor_);
        // Switching the renderer off at zero also ends the fade, since the test above skips a
        // disabled one.
        flash->SetEnabled(muzzleFlashColor_.a > 0);
    }
    if (const auto light = muzzleLightObj ? muzzleLightObj->Get<Light>() : nullptr; light && light->Enabled()) {
        // The light keeps its full intensity until muzzleLightDelay has passed since the shot, and
        // only then starts to fall.
        if (Time::Now() - shootStartTime > muzzleLightDelay) light->intensity -= muzzleLightReduction * Time::Delta();
        light->SetEnabled(light->intensity > 0);
    }
}

void Weapon::HideMuzzleFlash() {
    if (muzzleFlash) muzzleFlash->Get<Renderer>()->SetEnabled(false);
    if (muzzleLightObj) muzzleLightObj->Get<Light>()->SetEnabled(false);
}

Routine Weapon::SpawnShell() {
    if (shellEjectDelay > 0) co_await WaitForSeconds(shellEjectDelay);
    if (!shellPrefabRB) co_return;

    const Vec3 position = shellEjectPosition->Position();
    const Quat rotation = shellEjectPosition->Rotation();
    // Two objects start in the same pose: the first takes the impulse if it has a body, and only
    // the second takes shellScale. Eject then receives the model's transform.
    const Handle<Object> shell = Spawn(shellPrefabRB, position, rotation, transform());
    const Handle<Object> model = Spawn(shellPrefabMesh, position, rotation, transform());
    model->transform().SetLocalScale(shellScale);

    Vec3 direction;
    direction.x = shellSide * Random().Real(0.7f, 1.1f);
    direction.y = shellUp * Random().Real(0.6f, 1.1f);
    direction.z = shellForward * Random().Real(0.4f, 0.6f);
    if (const auto body = shell->Get<Rigidbody>()) {
        // The direction is in the weapon's own space and is turned into world space here, so
        // shells leave on the same side whichever way the weapon faces.
        body->AddForce(transform().TransformDirection(direction) * shellForce, ForceMode::Impulse);
    }
    shell->Get<ShellEjection>()->Eject(*this, *inventory_, model->transform());
}

// Needs heldProjectileMesh, which FireOneShot checks first. A reloadTime of 2 brings the
// projectile back after 1.8 seconds, but only if spare ammo remains by then; otherwise it stays
// hidden.
Routine Weapon::HideProjectile() {
    heldProjectileMesh->SetActive(false);
    co_await WaitForSeconds(reloadTime * 0.9f);
    if (ammo > 0) heldProjectileMesh->SetActive(true);
}

void Weapon::FireProjectile(Vec3 target, Vec3 direction) const {
    if (!projectileObj) return;

    const Vec3 eye = rig_->transform().Position();
    // Without a muzzle flash the weapon's own position stands in for the muzzle.
    const Vec3 muzzle = muzzleFlash ? muzzleFlash->Position() : transform().Position();
    Spawn(projectileObj, eye)->Add<VisibleProjectile>([&](VisibleProjectile& flight) {
        flight.target = target;
        flight.step = direction * projectileSpeed;
        // The projectile starts at the eye, and this offset tells it how far away the muzzle was.
        flight.muzzleOffset = muzzle - eye;
        flight.impactObj = impactObj;
        flight.impactDuration = impactDuration;
    });
}

}  // namespace quarry
