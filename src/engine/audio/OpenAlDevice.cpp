/*
 * Plays the mixer's voices through OpenAL, or falls back to a silent device when none can be
 * opened. Each `Present` matches the voices to channels by id: channels whose voice has gone are
 * deleted, and the others are created or brought up to date. A clip is synthesized when first
 * heard, and its buffer is shared by later voices and kept as long as the device.
 */
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"

namespace quarry {
namespace {

constexpr std::size_t kMostVoices = 48;
/// The device runs a little behind the mixer: a voice dropped this near its end is left to finish.
constexpr float kLagSeconds = 0.1f;

using DevicePtr = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
using ContextPtr = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

ALint SourceState(ALuint source) {
    // OpenAL leaves this untouched when a query fails, so such a source counts as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

/// The mixer has dealt with distance already, so every voice is placed on a half circle before the listener.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(DevicePtr device, ContextPtr context) : device_(std::move(device)), context_(std::move(context)) {
        alcMakeContextCurrent(context_.get());
        alDistanceModel(AL_NONE);
    }

    ~OpenAlDevice() override {
        // Sources go first, since OpenAL refuses to delete a buffer that one still holds.
        for (const auto& [id, channel] : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
    }

    void Present(std::span<const Voice> voices) override {
        const std::span<const Voice> heard = voices.first(std::min(voices.size(), kMostVoices));
        std::erase_if(channels_, [&](const auto& entry) {
            const auto& [id, channel] = entry;
            if (std::ranges::find(heard, id, &Voice::id) != heard.end()) return false;
            // Such a channel outlives its voice, and goes at the first call that finds it no
            // longer playing.
            if (channel.nearEnd && SourceState(channel.source) == AL_PLAYING) return false;
            alDeleteSources(1, &channel.source);
            return true;
        });
        for (const Voice& voice : heard) Follow(voice);
    }

private:
    struct Channel {
        ALuint source = 0;
        bool nearEnd = false;
    };

    void Follow(const Voice& voice) {
        const auto [entry, isNew] = channels_.try_emplace(voice.id);
        Channel& channel = entry->second;
        if (isNew) {
            alGenSources(1, &channel.source);
            alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
            // A voice can be new here yet well under way, when it was too unimportant to be heard
            // until now. It joins in where the mixer has got to.
            alSourcef(channel.source, AL_SEC_OFFSET, voice.time);
        }
        channel.nearEnd = !voice.loop && voice.clip->Length() - voice.time < kLagSeconds;

        alSourcef(channel.source, AL_GAIN, voice.gain);
        alSourcei(channel.source, AL_LOOPING, voice.loop);
        // A pan of 0 lies straight ahead at (0, 0, -1), and 0.6 at (0.6, 0, -0.8). The distance
        // stays 1, so only the direction changes.
        alSource3f(channel.source, AL_POSITION, voice.pan, 0, -std::sqrt(Clamp01(1 - voice.pan * voice.pan)));
        // Pausing a source that has not yet played does nothing; it stays in its initial state and
        // starts once the pitch rises.
        if (voice.pitch == 0) return alSourcePause(channel.source);

        alSourcef(channel.source, AL_PITCH, voice.pitch);
        const ALint state = SourceState(channel.source);
        // A stopped source has reached its end a little before the mixer did. Playing it again
        // would repeat the sound from the start.
        if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(channel.source);
    }

    ALuint BufferOf(const AssetPtr<AudioClip>& clip) {
        const auto [entry, isNew] = buffers_.try_emplace(clip);
        if (isNew) {
            const std::vector<float> samples = clip->Synthesize();
            alGenBuffers(1, &entry->second);
            // OpenAL copies the samples, so the vector may go. They are mono because only mono
            // buffers are placed by position.
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
        }
        return entry->second;
    }

    // The order matters: members are destroyed from the last up, and the context must go before
    // its device closes.
    DevicePtr device_;
    ContextPtr context_;
    std::map<std::uint64_t, Channel> channels_;
    std::map<AssetPtr<AudioClip>, ALuint> buffers_;
};

/// On a machine without sound the drivers fill standard error with complaints, where one plain line will do.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // This silences the whole process until the next `dup2`. Without a saved copy there would be
    // no way back, so then it is left alone.
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    close(nowhere);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    // The limiter keeps a barrage of loud sounds from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

    DevicePtr device(OpenQuietly(), alcCloseDevice);
    ContextPtr context(device ? alcCreateContext(device.get(), kAttributes) : nullptr, alcDestroyContext);
    if (context) return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));

    Log::Warning("There is no sound device; playing on in silence.");
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace quarry
