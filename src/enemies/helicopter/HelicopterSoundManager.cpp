#include "enemies/helicopter/HelicopterSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT(HelicopterSoundManager,
        CONFIGURED(fxAudioSource, shootingSound, droppingBombSound, bulletExplosionSound, helicopterExplosionSound));

void HelicopterSoundManager::Play(const AssetPtr<AudioClip>& sound) const {
    if (!sound) return;
    fxAudioSource->clip = sound;
    fxAudioSource->Play();
}

void HelicopterSoundManager::StopFxSound() const {
    fxAudioSource->Stop();
}

}  // namespace quarry
