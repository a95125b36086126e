#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace quarry {

class AudioClip;
class AudioSource;

/// A helicopter's effects, which share one source and so cut each other off. The rotor has its object's source.
class HelicopterSoundManager : public Component {
public:
    Handle<AudioSource> fxAudioSource;
    /// The rotor.
    AssetPtr<AudioClip> helicopterSound;
    AssetPtr<AudioClip> shootingSound;
    AssetPtr<AudioClip> droppingBombSound;
    AssetPtr<AudioClip> bulletExplosionSound;
    /// Of its bombs.
    AssetPtr<AudioClip> helicopterExplosionSound;

    void PlayHelicopterSound() const;
    void PlayShootingSound() const { PlayFx(shootingSound); }
    void PlayDroppingBombSound() const { PlayFx(droppingBombSound); }
    void PlaybulletExplosionSound() const { PlayFx(bulletExplosionSound); }
    void PlayHelicopterExplosionSound() const { PlayFx(helicopterExplosionSound); }
    void StopFxSound() const;

private:
    static void Play(AudioSource& source, const AssetPtr<AudioClip>& sound);
    void PlayFx(const AssetPtr<AudioClip>& sound) const;
};

}  // namespace quarry
