/*
 * Puts the wanted clip on one of two sources, the object's own for the rotor or fxAudioSource for
 * effects, and starts it.
 */
#include "enemies/helicopter/HelicopterSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterSoundManager,
        CONFIGURED(fxAudioSource, helicopterSound, shootingSound, droppingBombSound, bulletExplosionSound,
                   helicopterExplosionSound),
        OPERATIONS(PlayHelicopterSound));

// A sound that is not set leaves the source alone, so its present clip plays on.
void HelicopterSoundManager::Play(AudioSource& source, const AssetPtr<AudioClip>& sound) {
    if (!sound) return;
    source.clip = sound;
    source.Play();
}

void HelicopterSoundManager::PlayHelicopterSound() const {
    Play(*Get<AudioSource>(), helicopterSound);
}

void HelicopterSoundManager::PlayFx(const AssetPtr<AudioClip>& sound) const {
    Play(*fxAudioSource, sound);
}

void HelicopterSoundManager::StopFxSound() const {
    fxAudioSource->Stop();
}

}  // namespace quarry
