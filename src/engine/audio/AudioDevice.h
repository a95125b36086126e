#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace quarry {

/// One sound under way, as the listener hears it.
struct Voice {
    /// Never used twice in a run.
    std::uint64_t id = 0;
    AssetPtr<AudioClip> clip;
    /// Seconds into the clip.
    float time = 0;
    bool loop = false;
    float gain = 1;
    /// 0 while it is paused.
    float pitch = 1;
    /// From -1, all on the left, to 1.
    float pan = 0;
    int priority = 128;
};

/// Where sound goes. A device only follows the mixer, so nothing in a run depends on which one it has.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Once a frame: sounds these voices, the most important first, and no others.
    virtual void Present(std::span<const Voice> voices) = 0;
};

class SilentAudioDevice final : public AudioDevice {
public:
    void Present(std::span<const Voice>) override {}
};

/// The system's default output. When there is none it says so, and gives a silent device.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace quarry
