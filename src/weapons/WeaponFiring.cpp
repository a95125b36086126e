/*
 * Decides when a weapon fires and carries out the shot. ReadTrigger turns input into calls of Fire
 * according to the fire mode; Fire makes the checks, so it can be called again and again while the
 * trigger is held. A call that passes starts FireOneShot, which plays the animation, uses up a
 * bullet and traces the pellets. Bursts depend on this loop: FireOneShot raises burstShotsFired_,
 * and ContinueBurst calls Fire until that count reaches burstShots.
 */
#include "core/SaturatedSum.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

namespace {

constexpr float kShotVolume = 0.9f;
constexpr float kLowestShotPitch = 0.96f;
/// Seconds from coming up out of a sprint to the first shot.
constexpr float kPistolRecovery = 0.2f;
constexpr float kRifleRecovery = 0.4f;

}  // namespace

// semiAuto outranks burstFire. Both may be set at once, which lets NextFireMode return from semi
// to burst by clearing semiAuto alone.
Weapon::FireMode Weapon::Mode() const {
    return semiAuto ? FireMode::Semi : burstFire ? FireMode::Burst : FireMode::Automatic;
}

void Weapon::ReadTrigger() {
    const bool pulled =
        input_->fireHold || (Input::Held(Key::F) && !InputControl::HeldByPopup()) || (aiFire && !waterFireState_);
    if (!pulled) {
        semiState_ = burstHold_ = false;
    } else if (Mode() != FireMode::Burst) {
        Fire();
        // Set after the call, so that the first one gets through and later ones are refused until
        // the trigger is released.
        if (semiAuto) semiState_ = true;
    } else if (!burstState_ && !burstHold_) {
        burstState_ = true;
        // Blocks a second burst until the trigger has been released.
        burstHold_ = burstShotsFired_ < burstShots;
    }
    // Outside the trigger test, so a burst that has begun goes on after the trigger is released.
    if (burstState_) ContinueBurst();
}

void Weapon::ContinueBurst() {
    const bool lowered = OwnMotions().State("RifleSprinting").NormalizedTime() > kRaisedEnough;
    if (!canShoot || sights_->reloading || inventory_->switching || lowered || Time::Now() - startTime_ < readyTime) {
        EndBurst();
    }

    if (burstShotsFired_ < burstShots) {
        // Most of these calls may be refused by the fire rate; only a real shot raises the count.
        Fire();
    } else if (!input_->fireHold) {
        EndBurst();
    }
}

void Weapon::EndBurst() {
    burstState_ = false;
    burstShotsFired_ = 0;
}

void Weapon::ClickWhenDry() {
    if (!input_->fireHold) {
        // Releasing the trigger arms the click again, so holding it on an empty weapon clicks once
        // and not on each call.
        cantFireState_ = true;
        waterFireState_ = false;
    } else if (cantFireState_ && canShoot && bulletsLeft <= 0 && ammo <= 0 && IsRaised()) {
        Click();
        shooting = false;
        cantFireState_ = false;
    }
}

void Weapon::ReadFireModeInput() {
    if (!input_->fireModePress && !input_->xboxDpadUpPress) return;
    if (!canShoot || sights_->reloading || !IsRaised()) return;

    // The press ends a running burst even on a weapon whose mode can't be changed.
    EndBurst();
    if (!fireModeSelectable) return;
    NextFireMode();
    Click();
}

// With burstAndAuto the order is semi, burst, automatic and back to semi. Without it the weapon
// switches between semi and whichever mode burstFire stands for.
void Weapon::NextFireMode() {
    const FireMode before = Mode();
    if (before == FireMode::Semi) {
        semiAuto = false;
        if (burstAndAuto) burstFire = true;
    } else if (before == FireMode::Burst && burstAndAuto) {
        burstFire = false;
    } else {
        semiAuto = true;
    }
    ChooseFlashFade(before != FireMode::Semi);
}

void Weapon::Fire() {
    const float now = Time::Now();
    if (unarmed || bulletsLeft <= 0 || (semiAuto && semiState_) || lastReload) return;
    if (now - shootStartTime < fireRate()) return;
    // RefusesUnderwater may click and change state, so it comes after the tests for ammo and fire
    // rate.
    if (RefusesUnderwater() || ReloadBlocksFiring() || !canShoot || inventory_->switching) return;

    if (LoadsShellByShell()) bulletsReloaded = 0;
    const float recovery = PistolSprintAnim ? kPistolRecovery : kRifleRecovery;
    if (now - recoveryTime_ <= recovery || now - startTime_ <= readyTime) return;

    Start("FireOneShot", FireOneShot());
    StopReload();
    otherfx_->clip = nullptr;
    if (!IsMelee()) {
        MuzzFlash();
        if (id != WeaponID::Crossbow) Start(kShellRoutine, SpawnShell());
        ++bulletsJustFired;
    }
    // Backdated a little, so that a delay of a whole number of frames is not missed by rounding.
    shootStartTime = now - Time::Delta() / 20;
    shooting = true;
}

bool Weapon::RefusesUnderwater() {
    if (!walker_->holdingBreath || (fireableUnderwater && !walker_->lowerGunForSwim)) return false;
    // Clicks once for each press. waterFireState_ then keeps aiFire from pulling the trigger in
    // ReadTrigger, until ClickWhenDry finds fireHold released.
    if (cantFireState_) {
        Click();
        cantFireState_ = false;
        waterFireState_ = true;
    }
    return true;
}

bool Weapon::ReloadBlocksFiring() const {
    if (!sights_->reloading) return false;
    // Only a weapon loaded shell by shell can break off a reload, and it needs twice
    // bulletsToReload in it: with 1 to reload, at least 2 bullets. reloadTime must also have
    // passed since reloadEndTime_.
    return !LoadsShellByShell() || bulletsLeft < SaturatedSum(bulletsToReload, bulletsToReload) ||
           Time::Now() - reloadEndTime_ <= reloadTime;
}

// A routine, because a swing waits for meleeSwingDelay before it traces; a shot traces without
// waiting.
Routine Weapon::FireOneShot() {
    if (heldProjectileMesh) Start(HideProjectile());
    PlayAtRandomPitch(*firefx_, kLowestShotPitch, fireSnd, kShotVolume);
    hitCount_ = 0;

    if (Swings()) {
        PlaySwing(swingSide_);
        // Swings alternate between right and left unless the weapon is one-sided.
        if (!oneSided) swingSide_ = !swingSide_;
        co_await WaitForSeconds(meleeSwingDelay);
    } else {
        if (ThrowAnim) {
            PlaySwing(true);
        } else {
            Replay(ModelMotions(), "Fire", fireAnimSpeed);
        }
        WeaponKick();
        // One bullet goes for each shot, whatever projectileCount is: eight pellets still cost
        // one. A swing uses none.
        --bulletsLeft;
        if (burstFire) ++burstShotsFired_;
    }

    for (int pellet = 0; pellet < projectileCount; ++pellet) TracePellet();
}

void Weapon::PlaySwing(bool right) {
    Replay(CameraMotions(), right ? "CameraMeleeSwingRight" : "CameraMeleeSwingLeft", right ? 1.7f : 1.6f);
    const std::string_view swing = right ? "MeleeSwingRight" : "MeleeSwingLeft";
    // The camera moves in any case, but the model only if it has a clip for that side.
    if (ModelMotions().Has(swing)) Replay(ModelMotions(), swing, fireAnimSpeed, 0.1f);
}

}  // namespace quarry
