#include "enemies/guns/EnemyGun.h"

#include "core/Layers.h"
#include "enemies/CharacterDamage.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "player/FPSPlayer.h"
#include "player/LeanColliderDamage.h"
#include "weapons/DamageByLayer.h"

namespace quarry {

REFLECT(EnemyGun, STATE(shotsFired, shooting, finishShooting), OPERATIONS(Fire));

void EnemyGun::Fire() {
    const Rhythm rhythm = GunRhythm();
    if (rhythm.bullets == 0) return;
    if (shooting) {
        shooting = sinceLastShot_ < rhythm.fireRate;
        return;
    }

    if (Shoot()) {
        ++shotsFired;
        flashDue_ = true;
        SetEnabled(true);
    }
    lastShotTime_ = Time::Now();
    shooting = true;
    finishShooting = false;
}

void EnemyGun::OnFrame() {
    const Rhythm rhythm = GunRhythm();
    sinceLastShot_ = Time::Now() - lastShotTime_;
    if (sinceLastShot_ >= rhythm.fireRate) shooting = false;

    if (!finishShooting && shotsFired < rhythm.burstShots + extraShots_) {
        Fire();
        if (!std::exchange(extraShotsDrawn_, true)) extraShots_ = Random().Int(0, rhythm.randomShots);
    } else {
        finishShooting = true;
        extraShotsDrawn_ = false;
        shotsFired = 0;
    }
}

void EnemyGun::OnLateFrame() {
    const Handle<Renderer> flash = MuzzleFlash();
    if (!flash) return;
    if (sinceLastShot_ > GunRhythm().flashTime) {
        flash->SetEnabled(false);
    } else if (std::exchange(flashDue_, false)) {
        flash->SetEnabled(true);
    }
}

void EnemyGun::Push(const RaycastHit& hit, Vec3 shot) {
    if (hit.rigidbody) hit.rigidbody->AddForceAtPosition(shot / (Time::Step() * 100), hit.point);
}

void EnemyGun::Deliver(Object& target, float damage) const {
    if (Mask::PlayerBody.Has(target.Layer())) {
        if (const auto player = target.Get<FPSPlayer>()) {
            player->ApplyDamage(TruncateToInt(damage));
        } else if (const auto lean = target.Get<LeanColliderDamage>()) {
            lean->ApplyDamage(damage);
        }
    } else if (target.Layer() != Layer::Characters) {
        DamageProp(target, damage);
    } else if (const auto soldier = target.Get<CharacterDamage>()) {
        soldier->ApplyDamage(damage, kZero, transform().Position());
    }
}

void EnemyGun::PlayShot(const Handle<AudioSource>& source, const AssetPtr<AudioClip>& clip, float lowestPitch) {
    constexpr float kVolume = 0.9f;
    if (!source || !source->Enabled() || source->volume <= 0 || !clip) return;
    source->clip = clip;
    source->pitch = Random().Real(lowestPitch, 1);
    source->PlayOneShot(clip, kVolume / source->volume);
}

}  // namespace quarry
