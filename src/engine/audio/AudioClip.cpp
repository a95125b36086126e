/*
 * Keeps the recipe that Load parses and makes samples from it afresh on each request; Length and
 * Synthesize need Load to have run.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"

namespace quarry {

void AudioClip::Load(const Node& node) {
    recipe_ = std::make_shared<SoundRecipe>(SoundRecipe::FromNode(node));
}

float AudioClip::Length() const {
    return recipe_->length;
}

std::vector<float> AudioClip::Synthesize() const {
    // The qualifier reaches the free function, which this method's own name hides.
    return quarry::Synthesize(*recipe_);
}

}  // namespace quarry
