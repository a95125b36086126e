/*
 * Carries a pooled projectile from launch to hit. `OnEnable` sends it off and starts its timer; a
 * collision deals direct or area damage and switches it off, while an enemy's trigger kills that
 * enemy and leaves the projectile active.
 */
#include "enemies/helicopter/HelicopterBullet.h"

#include "core/Layers.h"
#include "enemies/Targets.h"
#include "enemies/helicopter/HelicopterSoundManager.h"
#include "enemies/vehicle/BulletPooling.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterBullet, AMOUNTS(damage), CONFIGURED(secondsForDestroy, speed, radiusForAreaDamage),
        AMOUNTS(areaDamage), CONFIGURED(isBomb));

void HelicopterBullet::OnEnable() {
    // `OnTriggerEnter` may have switched it off in an earlier flight. The object must be placed
    // and turned before it is enabled, since its forward axis is read here.
    Get<BoxCollider>()->SetEnabled(true);
    Get<Rigidbody>()->SetVelocity(transform().Forward() * speed * Time::Delta());
    Start("DestroyBullet", HideAfter(secondsForDestroy));
}

void HelicopterBullet::OnCollisionEnter(const Collision& collision) {
    // It may have met two things in one step.
    if (!object().Active()) return;

    if (collision.object().Tag() == Tag::Player) {
        HurtPlayer(collision.object(), damage);
    } else {
        CheckForAreaDamage();
        HitExplosion();
    }
    object().SetActive(false);
}

void HelicopterBullet::OnTriggerEnter(Collider& other) {
    if (other.object().Tag() != Tag::Enemy) return;
    KillOutright(other.object());
    HitExplosion();
    Get<BoxCollider>()->SetEnabled(false);
}

void HelicopterBullet::CheckForAreaDamage() const {
    const Handle<Transform> player = FindPlayer();
    // Measured to the player's position, with the edge of the radius included.
    if (player && Distance(player->Position(), transform().Position()) <= radiusForAreaDamage) {
        HurtPlayer(player->object(), areaDamage);
    }
}

void HelicopterBullet::HitExplosion() const {
    // The damage is already done by now, so without its vehicle the bullet only lacks the sound
    // and the explosion.
    if (!bulletPooling) return;
    if (const auto sounds = bulletPooling->Get<HelicopterSoundManager>()) {
        isBomb ? sounds->PlayHelicopterExplosionSound() : sounds->PlaybulletExplosionSound();
    }
    bulletPooling->ShowExplosion(transform());
}

}  // namespace quarry
