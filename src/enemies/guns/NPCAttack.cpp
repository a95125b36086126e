/*
 * Fires a soldier's gun at the place where its `AI` last saw the player. `EnemyGun` calls `Shoot`,
 * which casts a ray from the eye; a hit pushes the body and then either looses an arrow or deals
 * damage at once. Difficulty changes `damage` in place.
 */
#include "enemies/guns/NPCAttack.h"

#include "core/Layers.h"
#include "enemies/Stats.h"
#include "enemies/guns/ArrowProjectile.h"
#include "enemies/soldier/AI.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "level/DynamicDifficultyManager.h"

namespace quarry {

REFLECT(NPCAttack, BASE(EnemyGun), CONFIGURED(range, inaccuracy, fireRate), AMOUNTS(burstShots, randomShots),
        CONFIGURED(force), AMOUNTS(damage, bulletsPerClip),
        CONFIGURED(flashTime, muzzleFlash, ArrowObj, firesnd, fireSndRandPitch), AMOUNTS(ammo), CONFIGURED(reloadTime),
        OPERATIONS(GetBulletsLeft, RecalculateDifficulty));

namespace {

/// An arrow starts lower than the eye, and is aimed this much higher to make up for it.
constexpr float kArrowLift = 1.5f;

}  // namespace

void NPCAttack::OnStart() {
    damage = DynamicDifficultyManager::Scaled(damage);
}

void NPCAttack::RecalculateDifficulty() {
    // Once `OnStart` has run, `damage` holds its scaled value, so this works from that and not
    // from the configured one.
    damage = DynamicDifficultyManager::Rescaled(damage);
}

EnemyGun::Rhythm NPCAttack::GunRhythm() const {
    // The clip size is never counted down, so only a configured size of 0 silences the gun.
    return {GetBulletsLeft(), burstShots, randomShots, fireRate, flashTime, /*holdsFlash=*/true};
}

bool NPCAttack::Shoot() {
    const auto soldier = Get<AI>();
    if (!soldier) return false;

    const auto error = [this] { return Random().Real(-inaccuracy, inaccuracy); };
    const Vec3 aimPoint = soldier->lastVisiblePlayerPosition + Vec3{error(), error() - soldier->eyeHeight / 2, error()};
    // Not normalised: the push below grows with the distance to the aim point as well as with
    // `force`.
    const Vec3 direction = aimPoint - transform().Position();
    if (const auto hit = Physics::Raycast(soldier->Eye(), direction, range, Mask::EnemyShots)) {
        Push(*hit, force * direction);
        // An arrow is loosed only when the ray met something, but it flies by itself and may
        // strike something else.
        if (ArrowObj) {
            ArrowProjectile::Loose(ArrowObj, transform(), RollDamage(damage), aimPoint + transform().Up() * kArrowLift);
        } else {
            Strike(hit->object(), RollDamage(damage));
        }
    }
    PlayShot(Get<AudioSource>(), firesnd, fireSndRandPitch);
    return true;
}

void NPCAttack::Strike(Object& target, float amount) const {
    Deliver(target, amount);
    const auto stats = target.Get<Stats>();
    if (stats && target.Layer() == Layer::Characters) stats->Damage(amount, kZero, transform().Position());
}

}  // namespace quarry
