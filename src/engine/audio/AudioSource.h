#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quarry {

/// How a sound fades beyond its `minDistance`.
enum class AudioRolloffMode {
    Logarithmic,  ///< half as loud at twice the distance, until `maxDistance`
    Linear,       ///< to silence at `maxDistance`
};

/// Where in the world a sound seems to be, and how far it carries.
struct SoundPlacement {
    /// 0 sounds the same everywhere; 1 comes from its place.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 5;
    float maxDistance = 500;
    /// Degrees: at 0 it comes from a point, at 180 from all around.
    float spread = 0;
    float dopplerLevel = 0;
};

/// Plays sounds from its object. Playing follows real time and `pitch`, with or without a device, and every field
/// takes effect on sounds that are under way. A source that is not running plays nothing.
class AudioSource : public Component, public SoundPlacement {
public:
    /// Changing it stops what `Play` started.
    AssetPtr<AudioClip> clip;
    /// Plays whenever it is enabled.
    bool playOnAwake = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    /// Also its speed: at 0 it stands still.
    float pitch = 1;
    /// From 0 to 256. When a device has too few voices, the lowest numbers are heard.
    int priority = 128;

    /// Level records carry these; the mixer has no effects for them to act on.
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1;

    /// Plays `clip` from its start, or goes on after `Pause`.
    void Play();
    /// Plays a sound on top of whatever is playing, at `volumeScale` times `volume`. None is ignored.
    void PlayOneShot(const AssetPtr<AudioClip>& sound, float volumeScale = 1);
    /// These three include the one-shots.
    void Pause();
    void Stop();
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// A sound that stays where it was made and needs no object. None is ignored.
void PlayClipAtPoint(const AssetPtr<AudioClip>& sound, Vec3 position, float volume = 1);

/// Gives `source` a pitch from `lowest` to 1, times the time scale, and plays its clip.
void PlayAtRandomPitch(AudioSource& source, float lowest);
/// The same for a one-shot, which sounds at `volume` whatever the volume of the source.
void PlayAtRandomPitch(AudioSource& source, float lowest, const AssetPtr<AudioClip>& sound, float volume);

}  // namespace quarry
