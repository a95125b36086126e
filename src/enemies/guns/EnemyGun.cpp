/*
 * Runs the bursts and muzzle flashes of guns whose settings and shots come from subclasses. A call
 * to `Fire` from outside opens a burst, and `OnFrame` repeats it until enough shots have counted.
 * `RemoveAmmo` asks for a flash, which `OnLateFrame` shows and later puts out.
 */
#include "enemies/guns/EnemyGun.h"

#include "core/Layers.h"
#include "core/SaturatedSum.h"
#include "enemies/Targets.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "player/LeanColliderDamage.h"

namespace quarry {

REFLECT(EnemyGun, STATE(shotsFired, shooting, finishShooting), OPERATIONS(Fire, RemoveAmmo));

void EnemyGun::Fire() {
    const Rhythm rhythm = GunRhythm();
    if (rhythm.bullets == 0) return;
    if (shooting) {
        shooting = fireTimer_ < rhythm.fireRate;
        return;
    }

    // A shot that does not count still starts the delay, but the burst keeps its place and tries
    // again.
    if (Shoot()) RemoveAmmo();
    fireCoolDown_ = Time::Now();
    shooting = true;
    finishShooting = false;
}

void EnemyGun::RemoveAmmo() {
    ++shotsFired;
    mFlashState_ = true;
    SetEnabled(true);
}

void EnemyGun::OnFrame() {
    const Rhythm rhythm = GunRhythm();
    fireTimer_ = Time::Now() - fireCoolDown_;
    if (fireTimer_ >= rhythm.fireRate) shooting = false;

    // With 3 `burstShots` and 2 extras, firing stops once `shotsFired` is 5, the opening shot
    // included.
    if (!finishShooting && shotsFired < SaturatedSum(rhythm.burstShots, randShotsAmt_)) {
        Fire();
        if (!std::exchange(randBurstState_, true)) randShotsAmt_ = Random().Int(0, rhythm.randomShots);
    } else {
        finishShooting = true;
        randBurstState_ = false;
        shotsFired = 0;
    }
}

void EnemyGun::OnLateFrame() {
    const Handle<Renderer> flash = MuzzleFlash();
    if (!flash) return;
    if (const Rhythm rhythm = GunRhythm(); fireTimer_ > rhythm.flashTime) {
        // With `holdsFlash`, a waiting shot keeps the light on until the branch below takes its
        // request.
        if (!rhythm.holdsFlash || !mFlashState_) flash->SetEnabled(false);
    } else if (std::exchange(mFlashState_, false)) {
        flash->SetEnabled(true);
    }
}

void EnemyGun::Push(const RaycastHit& hit, Vec3 shot) {
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(shot / (Time::Step() * 100), hit.point);
}

void EnemyGun::Deliver(Object& target, float damage) const {
    const auto lean = target.Get<LeanColliderDamage>();
    if (lean && target.Layer() == Layer::PlayerLean) return lean->ApplyDamage(damage);
    HurtByLayer(target, damage, transform().Position());
}

void EnemyGun::PlayShot(const Handle<AudioSource>& source, const AssetPtr<AudioClip>& clip, float lowestPitch) {
    constexpr float kVolume = 0.9f;
    if (!source || !source->Enabled() || source->volume <= 0 || !clip) return;
    source->clip = clip;
    source->pitch = Random().Real(lowestPitch, 1);
    // Dividing evens out sources of different volume: at 0.5 the scale is 1.8, and 0.5 * 1.8 is
    // 0.9. The check above keeps a volume of zero from getting here.
    source->PlayOneShot(clip, kVolume / source->volume);
}

}  // namespace quarry
