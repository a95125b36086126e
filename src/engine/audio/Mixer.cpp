/*
 * Once a frame, in the Sound stage, moves every playback on, drops those that are over and turns
 * the rest into voices for the device. A voice takes its volume, pitch and priority from the
 * source as it is at that moment, then its gain, pan and Doppler shift from where it lies to the
 * listener. Time is kept here and not asked of the device, so sounds end on time even in silence.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace quarry {
namespace {

constexpr SoundPlacement kAtPoint{.spatialBlend = 1};
/// Units a second.
constexpr float kSpeedOfSound = 340;
/// Whatever comes or goes faster than this has been put there, not flown there.
constexpr float kFastestFlight = 100;
/// Nearer than this, a sound moves to the middle rather than jumping from ear to ear.
constexpr float kHeadRadius = 1;

const Transform* FindEars() {
    const std::vector<AudioListener*> listeners = RunningComponents<AudioListener>();
    return listeners.empty() ? nullptr : &listeners.back()->transform();
}

float Rolloff(const SoundPlacement& placement, float distance) {
    if (distance <= placement.minDistance) return 1;
    if (placement.rolloffMode == AudioRolloffMode::Logarithmic) {
        // With a `minDistance` of 5, a sound 20 away has a gain of 0.25. Past `maxDistance` it
        // gets no weaker, so at 500 and beyond it keeps 0.01.
        return Clamp01(placement.minDistance / std::min(distance, placement.maxDistance));
    }
    return distance >= placement.maxDistance ? 0 : InverseLerp(placement.maxDistance, placement.minDistance, distance);
}

float DopplerFactor(float distanceBefore, float distance) {
    const float speedAway = Time::RealDelta() > 0 ? (distance - distanceBefore) / Time::RealDelta() : 0;
    // Coming closer at 20 units a second gives 340 / 320, about 1.06. The limit on speed also
    // keeps the divisor well above zero.
    return std::abs(speedAway) > kFastestFlight ? 1 : kSpeedOfSound / (kSpeedOfSound + speedAway);
}

void PlaceInWorld(Voice& voice, Mixer::Playback& playback, const Transform& ears) {
    const SoundPlacement& placement = playback.point ? kAtPoint : *playback.source;
    const float blend = Clamp01(placement.spatialBlend);
    if (blend == 0) return;

    const Vec3 offset = (playback.point ? *playback.point : playback.source->transform().Position()) - ears.Position();
    const float distance = Length(offset);
    const float focus = 1 - Clamp01(placement.spread / 180);
    voice.gain *= Lerp(1, Rolloff(placement, distance), blend);
    // A sound 3 to the right and 4 ahead is 5 away and gets a pan of 0.6, before blend and spread
    // weaken it.
    voice.pan = blend * focus * Dot(offset, ears.Right()) / std::max(distance, kHeadRadius);
    // In its first frame a playback has no earlier distance, so it counts as standing still.
    voice.pitch *= std::pow(DopplerFactor(playback.distance.value_or(distance), distance), placement.dopplerLevel);
    playback.distance = distance;
}

}  // namespace

bool Mixer::Playback::Abandoned() const {
    return !point && (!source || (own && source->clip != clip));
}

bool Mixer::Playback::Loops() const {
    return own && source->loop;
}

int Mixer::TimesStarted(std::string_view sound) const {
    const auto found = starts_.find(sound);
    return found == starts_.end() ? 0 : found->second;
}

void Mixer::Start(Playback playback) {
    if (!playback.clip) return;
    ++starts_[playback.clip->name];
    playback.id = ++lastId_;
    playbacks_.push_back(std::move(playback));
}

void Mixer::OnStage(Stage stage) {
    if (stage != Stage::Sound) return;

    // The speed is the one worked out in the last frame. A new playback still has 0, so it is
    // first heard from its very start.
    for (Playback& playback : playbacks_) playback.time += playback.speed * Time::RealDelta();
    std::erase_if(playbacks_, [](const Playback& playback) {
        // `Abandoned` has to come first: `Loops` reads the source, which may be gone.
        return playback.Abandoned() || (!playback.Loops() && playback.time >= playback.clip->Length());
    });

    const Transform* ears = playbacks_.empty() ? nullptr : FindEars();
    voices_.clear();
    for (Playback& playback : playbacks_) {
        playback.time = std::fmod(playback.time, playback.clip->Length());
        playback.speed = voices_.emplace_back(Hear(playback, ears)).pitch;
    }
    // The device may take only the front of this list. The id settles ties, so equal voices do not
    // swap places between frames.
    std::ranges::sort(voices_, {},
                      [](const Voice& voice) { return std::tuple(voice.priority, -voice.gain, voice.id); });
    device_->Present(voices_);
}

Voice Mixer::Hear(Playback& playback, const Transform* ears) const {
    Voice voice{.id = playback.id, .clip = playback.clip, .time = playback.time, .gain = playback.volume};
    if (const AudioSource* source = playback.source.Find()) {
        voice.loop = playback.Loops();
        voice.gain *= source->mute ? 0 : source->volume;
        voice.pitch = source->pitch;
        voice.priority = source->priority;
    }
    // These comparisons also keep out what is not a number.
    voice.gain = voice.gain > 0 ? std::min(voice.gain, 1.f) * volume : 0;
    if (paused || playback.paused || !(voice.pitch > 0)) voice.pitch = 0;
    // The gain is already capped at 1 here, so a higher volume does not make a sound carry
    // farther.
    if (ears) PlaceInWorld(voice, playback, *ears);
    return voice;
}

}  // namespace quarry
