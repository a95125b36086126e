#pragma once

#include <vector>

namespace quarry {

struct SoundRecipe;

/// Mono samples at `AudioClip::kSampleRate`, with the recipe's peak.
std::vector<float> Synthesize(const SoundRecipe& recipe);

}  // namespace quarry
