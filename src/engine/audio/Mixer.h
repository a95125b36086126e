#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Run.h"

namespace quarry {

class AudioSource;
class Transform;

/// Keeps the time of every sound and works out how each is heard. It is silent until a host connects a device:
///
///     Run::Get<Mixer>().Connect(OpenAudioDevice());
class Mixer : public System {
public:
    float volume = 1;
    bool paused = false;

    void Connect(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }

    /// What was heard in the last frame, the most important first.
    const std::vector<Voice>& Voices() const { return voices_; }
    /// The sounds under way, heard or not.
    std::size_t PlaybackCount() const { return playbacks_.size(); }
    /// How often the sound of that name has been started in this run.
    int TimesStarted(std::string_view sound) const;

    /// A sound under way, on a source or else at a fixed point.
    struct Playback {
        AssetPtr<AudioClip> clip;
        Handle<AudioSource> source;
        std::optional<Vec3> point;
        /// It is the source's own `clip` rather than a one-shot.
        bool own = false;
        float volume = 1;

        std::uint64_t id = 0;
        float time = 0;
        bool paused = false;
        /// The pitch at which it has sounded since the last frame: a long frame before its start takes nothing off it.
        float speed = 0;
        /// From the listener, in the last frame.
        std::optional<float> distance;

        bool IsOn(const AudioSource& other) const { return source.Find() == &other; }
        /// Its source is gone, or has been given another clip.
        bool Abandoned() const;
        bool Loops() const;
    };

    /// One without a clip is ignored.
    void Start(Playback playback);

    void OnStage(Stage stage) override;

private:
    friend class AudioSource;

    Voice Hear(Playback& playback, const Transform* ears) const;

    std::unique_ptr<AudioDevice> device_ = std::make_unique<SilentAudioDevice>();
    std::vector<Playback> playbacks_;
    std::vector<Voice> voices_;
    std::map<std::string, int, std::less<>> starts_;
    std::uint64_t lastId_ = 0;
};

}  // namespace quarry
