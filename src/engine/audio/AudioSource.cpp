/*
 * Turns calls on a source into changes to the mixer's list of playbacks; no sound is made here. A
 * source keeps no playing state of its own: its playbacks point back to it and are found by
 * searching that shared list. What is started is first heard when the mixer next reaches its Sound
 * stage.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/reflect/Reflect.h"

namespace quarry {

REFLECT_ENUM(AudioRolloffMode, Logarithmic, Linear);
REFLECT(AudioSource,
        CONFIGURED(clip, playOnAwake, loop, mute, volume, pitch, priority, spatialBlend, rolloffMode, minDistance,
                   maxDistance, spread, dopplerLevel, bypassEffects, bypassListenerEffects, bypassReverbZones,
                   reverbZoneMix),
        STATE_AS(isPlaying, &AudioSource::IsPlaying), OPERATIONS(Play, Pause, Stop));

namespace {

// The pitch stays on the source, so it also bends whatever else is under way there.
void PickPitch(AudioSource& source, float lowest) {
    source.pitch = Random().Real(lowest * Time::Scale(), Time::Scale());
}

}  // namespace

void AudioSource::Play() {
    if (!Running()) return;

    Mixer& mixer = Run::Get<Mixer>();
    // What is playing goes, so that the clip starts over. A paused playback stays to be resumed
    // below, unless `clip` has changed since.
    std::erase_if(mixer.playbacks_, [&](const Mixer::Playback& playback) {
        return playback.IsOn(*this) && playback.own && (!playback.paused || playback.Abandoned());
    });
    bool resumed = false;
    for (Mixer::Playback& playback : mixer.playbacks_) {
        if (playback.IsOn(*this) && std::exchange(playback.paused, false)) resumed = true;
    }
    if (!resumed) mixer.Start({.clip = clip, .source = this, .own = true});
}

void AudioSource::PlayOneShot(const AssetPtr<AudioClip>& sound, float volumeScale) {
    if (Running()) Run::Get<Mixer>().Start({.clip = sound, .source = this, .volume = volumeScale});
}

void AudioSource::Pause() {
    for (Mixer::Playback& playback : Run::Get<Mixer>().playbacks_) {
        if (playback.IsOn(*this)) playback.paused = true;
    }
}

void AudioSource::Stop() {
    std::erase_if(Run::Get<Mixer>().playbacks_, [&](const Mixer::Playback& playback) { return playback.IsOn(*this); });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Run::Get<Mixer>().playbacks_, [&](const Mixer::Playback& playback) {
        // An abandoned playback stays listed until the mixer's next Sound stage, so it must not
        // count here.
        return playback.IsOn(*this) && !playback.paused && !playback.Abandoned();
    });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void PlayClipAtPoint(const AssetPtr<AudioClip>& sound, Vec3 position, float volume) {
    Run::Get<Mixer>().Start({.clip = sound, .point = position, .volume = volume});
}

void PlayAtRandomPitch(AudioSource& source, float lowest) {
    PickPitch(source, lowest);
    source.Play();
}

void PlayAtRandomPitch(AudioSource& source, float lowest, const AssetPtr<AudioClip>& sound, float volume) {
    PickPitch(source, lowest);
    // The mixer multiplies by the source's volume, which the division cancels: 0.6 on a source at
    // 0.5 starts at 1.2 and comes out at 0.6.
    if (source.volume > 0) source.PlayOneShot(sound, volume / source.volume);
}

}  // namespace quarry
