#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace quarry {

class AudioClip;
class AudioSource;

/// A helicopter's effects, which share one source and so cut each other off. The rotor has a source of its own.
class HelicopterSoundManager : public Component {
public:
    Handle<AudioSource> fxAudioSource;
    AssetPtr<AudioClip> shootingSound;
    AssetPtr<AudioClip> droppingBombSound;
    AssetPtr<AudioClip> bulletExplosionSound;
    /// Of its bombs.
    AssetPtr<AudioClip> helicopterExplosionSound;

    void PlayShootingSound() const { Play(shootingSound); }
    void PlayDroppingBombSound() const { Play(droppingBombSound); }
    void PlaybulletExplosionSound() const { Play(bulletExplosionSound); }
    void PlayHelicopterExplosionSound() const { Play(helicopterExplosionSound); }
    void StopFxSound() const;

private:
    void Play(const AssetPtr<AudioClip>& sound) const;
};

}  // namespace quarry
