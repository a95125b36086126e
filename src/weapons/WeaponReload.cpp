/*
 * Refills the clip from the spare ammo, either as a whole magazine after one wait or in portions
 * through a chain of Reload routines. UpdateReadiness drives it: it abandons a reload that a
 * sprint, a shot or a hidden weapon interrupts, and otherwise starts one when the clip is empty.
 * The routine slot kReloadRoutine and the sights' reloading flag describe the same state, so they
 * are stopped and cleared together.
 */
#include "core/Format.h"
#include "core/SaturatedSum.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/InputControl.h"
#include "player/Ironsights.h"
#include "weapons/PlayerWeapons.h"
#include "weapons/Weapon.h"

namespace quarry {

namespace {

constexpr float kNeutralSpeed = 1.5f;
constexpr float kLowestShellPitch = 0.95f;
/// Stick travel beyond which a sprint leaves no hand free to reload.
constexpr float kFullTilt = 0.75f;

}  // namespace

void Weapon::ReadReloadInput() {
    if (!input_->reloadPress || input_->fireHold || sights_->reloading) return;
    // Refused without spare ammo, with a full clip, or before the delay of the last shot has
    // passed.
    if (ammo <= 0 || bulletsLeft >= bulletsPerClip || Time::Now() - shootStartTime <= fireRate()) return;

    sprintReloadState_ = true;
    Start(kReloadRoutine, Reload());
}

void Weapon::UpdateReadiness() {
    lastReload = Time::Now() - reloadLastStartTime < reloadLastTime;
    if (ReloadIsInterrupted()) {
        if (sights_->reloading) AbandonReload();
    } else if (bulletsLeft <= 0) {
        ReloadEmptyClip();
    }
    // Comes after the reload handling but before UpdateCanShoot, which reads the reloading flag as
    // it now stands.
    if (walker_->canRun) Stop(kShellRoutine);
    UpdateCanShoot();
}

bool Weapon::ReloadIsInterrupted() const {
    const bool sprints =
        walker_->sprintActive && walker_->moving && !input_->fireHold && !lastReload && !walker_->cancelSprint;
    // Firing breaks into a shell reload only after two portions. With bulletsToReload at 1,
    // bulletsReloaded must have reached 2.
    const bool wantsToFire = input_->fireHold && LoadsShellByShell() && sights_->reloading &&
                             bulletsReloaded >= SaturatedSum(bulletsToReload, bulletsToReload);
    return sprints || wantsToFire || walker_->hideWeapon;
}

void Weapon::AbandonReload() {
    if (LoadsShellByShell()) CancelShellReload();
    StopReload();
    // Jumps the camera's motions to their end, or the nod would play on after the reload is over.
    for (const char* motion :
         {"CameraReloadMP5", "CameraReloadAK47", "CameraReloadPistol", "CameraReloadSingle", "CameraSwitch"}) {
        CameraMotions().State(motion).SetNormalizedTime(1);
    }

    // Past half time the magazine counts as inserted: a reload of 2 seconds dropped after 1.2
    // fills the clip, one dropped after 0.8 leaves the ammo alone and plays its motion backwards.
    // sprintReloadState_ bars a second such gift until UpdateCanShoot clears it.
    const bool pastHalf = Time::Now() - reloadStartTime_ > reloadTime / 2;
    if (!LoadsShellByShell() && pastHalf && !sprintReloadState_) {
        Load(bulletsPerClip - bulletsLeft);
        if (heldProjectileMesh) heldProjectileMesh->SetActive(true);
        sprintReloadState_ = true;
        return;
    }

    otherfx_->clip = nullptr;
    if (!LoadsShellByShell()) {
        ModelMotions().State("Reload").speed = -1.5f * reloadAnimSpeed;
        ModelMotions().CrossFade("Reload", kFade);
    }
}

// Zeroes the count, so that the next reload puts its first shell in without a wait. A model
// without a "Neutral" motion needs nothing more.
void Weapon::CancelShellReload() {
    bulletsReloaded = 0;
    if (!ModelMotions().Has("Neutral")) return;
    ModelMotions().State("Neutral").speed = kNeutralSpeed;
    ModelMotions().Play("Neutral");
}

void Weapon::StopReload() {
    // Stopping the routine during its wait means that the ammo is not moved, and that it cannot
    // clear the flag itself.
    Stop(kReloadRoutine);
    sights_->reloading = false;
}

// Holds back until the last shot's delay and the ready motion are over, so an empty weapon just
// drawn does not reload at once.
void Weapon::ReloadEmptyClip() {
    const float now = Time::Now();
    if (now - shootStartTime <= fireRate() || now - startTime_ <= readyTime) return;
    if (canShoot && !sights_->reloading && !inventory_->switching) Start(kReloadRoutine, Reload());
}

// For shells this is one link of a chain: after its wait LoadShells puts a portion in and starts
// the next Reload. It gives up before touching any state if reloading is not possible now.
Routine Weapon::Reload() {
    const bool fullTilt = std::abs(walker_->inputX) > kFullTilt || std::abs(walker_->inputY) > kFullTilt;
    const bool sprints = walker_->sprintActive && fullTilt && !walker_->cancelSprint;
    if (!PlayerWeapons::LevelHasSettled() || sprints || walker_->hideWeapon || ammo < 1) co_return;

    player_->zoomed = false;
    if (!LoadsShellByShell()) PlayMagazineReload();
    sights_->reloading = true;
    reloadStartTime_ = Time::Now();
    EndBurst();

    // The first shell goes in at once.
    if (!LoadsShellByShell() || bulletsReloaded > 0) {
        co_await WaitForSeconds(reloadTime);
        if (heldProjectileMesh) heldProjectileMesh->SetActive(true);
    }

    sights_->reloading = false;
    if (LoadsShellByShell()) {
        LoadShells();
    } else {
        Load(bulletsPerClip - bulletsLeft);
    }
}

void Weapon::PlayMagazineReload() {
    AudioSource& source = HandlingSource();
    source.clip = reloadSnd;
    source.Play();

    const bool handgun = type == WeaponType::Pistols || type == WeaponType::Revolvers;
    // PistolSprintAnim is asked first, so the weapon's type matters only for a weapon without it.
    const char* nod = PistolSprintAnim ? "CameraReloadPistol" : handgun ? "CameraReloadAK47" : "CameraReloadMP5";
    Replay(CameraMotions(), nod, 1);
    Replay(ModelMotions(), "Reload", reloadAnimSpeed);
}

void Weapon::LoadShells() {
    const int needed = bulletsPerClip - bulletsLeft;
    if (needed <= 0) {
        bulletsReloaded = 0;
        return;
    }
    // Three missing shells with a portion of 2 go in as 2 and then 1. The count grows by the full
    // portion both times, and not at all when the ammo falls short.
    if (Load(std::min(needed, bulletsToReload))) bulletsReloaded = SaturatedSum(bulletsReloaded, bulletsToReload);
    // Runs on even after the shell that fills the clip: with ammo left, the next round finds
    // nothing needed and resets bulletsReloaded.
    Start(kReloadRoutine, Reload());

    const bool last = needed <= bulletsToReload || ammo <= 0;
    if (last) {
        // UpdateReadiness measures lastReload from here, and while that holds a sprint does not
        // interrupt.
        reloadLastStartTime = Time::Now();
        sights_->reloading = false;
    }
    PlayAtRandomPitch(HandlingSource(), kLowestShellPitch, reloadSnd, 1);
    Replay(ModelMotions(), "Reload", last ? 1 : shellRldAnimSpeed);
    Log::Info("{}", Format::Log("Reloading", kBlue));
    Replay(CameraMotions(), "CameraReloadSingle", 1);
    reloadEndTime_ = Time::Now();
}

// Moves what the ammo allows and tells whether that was all: 20 wanted from 12 moves 12 and
// returns false.
bool Weapon::Load(int wanted) {
    const int loaded = std::min(wanted, ammo);
    ammo -= loaded;
    bulletsLeft = SaturatedSum(bulletsLeft, loaded);
    return loaded == wanted;
}

}  // namespace quarry
