#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"

namespace quarry {

struct SoundRecipe;

/// A sound, kept as the recipe for making it. The format is in docs/content.md.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds";
    static constexpr int kSampleRate = 32000;

    void Load(const Node& node) override;

    /// Seconds at pitch 1.
    float Length() const;
    /// Mono samples within [-1, 1], the same every time. It takes milliseconds, so only a device asks.
    std::vector<float> Synthesize() const;

private:
    std::shared_ptr<const SoundRecipe> recipe_;
};

}  // namespace quarry
