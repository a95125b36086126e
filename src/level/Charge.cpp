/*
 * Supplies the steps that derived charges put together: sounding the explosion, pushing bodies
 * away and removing the object afterwards.
 */
#include "level/Charge.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(Charge, AMOUNTS(explosionDamage), CONFIGURED(damageDelay, blastForce, blastMask, onExplosion),
        STATE(detonated));

void Charge::SoundExplosion() {
    PlayAtRandomPitch(*Get<AudioSource>(), 0.75f);
    audioPlayed_ = true;
    onExplosion.Raise();
}

void Charge::RemoveWhenSilent() {
    // A source is silent before the explosion too, so without the flag a charge that has not gone
    // off would be destroyed.
    if (audioPlayed_ && !Get<AudioSource>()->IsPlaying()) Destroy(object());
}

void Charge::Push(const Object& target, float radius) const {
    constexpr float kUpwards = 3;
    if (const auto body = target.Get<Rigidbody>()) {
        body->AddExplosionForce(blastForce * body->Mass(), transform().Position(), radius, kUpwards,
                                ForceMode::Impulse);
    }
}

}  // namespace quarry
