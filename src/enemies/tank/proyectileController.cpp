/*
 * Flies until its first valid contact, then spends itself in `Strike`. A solid collision with
 * anything counts, while a trigger counts only if it is tagged as an enemy, so the shell passes
 * through other trigger volumes. Whatever it strikes sets off the explosion, but only the player
 * and enemies come to harm.
 */
#include "enemies/tank/proyectileController.h"

#include "core/Layers.h"
#include "enemies/Targets.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"

namespace quarry {
namespace {

constexpr float kExplosionSeconds = 4;
/// A spent shell stays for its sound.
constexpr float kSpentSeconds = 0.5f;
/// One that was dodged may never meet anything.
constexpr float kLongestFlight = 10;

}  // namespace

REFLECT(proyectileController, AMOUNTS(damage), CONFIGURED(sound, explosionPrefab));

void proyectileController::OnStart() {
    Get<BoxCollider>()->SetEnabled(true);
    Destroy(object(), kLongestFlight);
}

void proyectileController::OnCollisionEnter(const Collision& collision) {
    Log::Info("{}", collision.object().Tag());
    Strike(collision.object());
}

void proyectileController::OnTriggerEnter(Collider& other) {
    Log::Info("Projectile trigger with: {}", other.object().Tag());
    if (other.object().Tag() == Tag::Enemy) Strike(other.object());
}

void proyectileController::Strike(const Object& target) {
    // Several contacts may be reported before the shell is gone; the flag is set before anything
    // else, so damage and explosion happen once.
    if (std::exchange(spent_, true)) return;

    if (target.Tag() == Tag::Player) {
        Get<AudioSource>()->PlayOneShot(sound);
        HurtPlayer(target, damage);
        Log::Info("Player Hit!!");
    } else if (target.Tag() == Tag::Enemy) {
        Log::Info("NPC Hit!!");
        KillOutright(target);
    }
    Destroy(Spawn(explosionPrefab, transform().Position()), kExplosionSeconds);
    // The shell lingers for half a second, and must not block or touch anything in that time.
    Get<BoxCollider>()->SetEnabled(false);
    Destroy(object(), kSpentSeconds);
}

}  // namespace quarry
