#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"

namespace quarry {

class Node;

enum class Wave { sine, triangle, square, pulse, saw, noise };

/// One instrument of a sound, and what it plays. Times are in seconds.
struct SoundLayer {
    struct Note {
        float start;
        float length;
        /// Without one, the layer's `pitch` sounds.
        std::optional<float> octave;
    };

    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    Wave wave = Wave::sine;
    float volume = 1;
    std::vector<Note> notes;

    /// Frequencies are kept as octaves above 1 Hz, in which a straight sweep sounds even. They run from 0 to 1 over
    /// each note.
    std::optional<Curve> pitch, lowpass, highpass;

    /// Even the sharpest start and end take a moment, or they would click.
    float attack = 0.002f;
    float release = 0.01f;
    /// Without one, the whole note.
    std::optional<float> decay;
    float sustain = 0;

    Wobble vibrato, tremolo;
    float drive = 0;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float length = 0;
    float peak = 0.7f;
    bool loop = false;
    float echoDelay = 0;
    float echoFeedback = 0;

    /// Throws a `ContentError`.
    static SoundRecipe FromNode(const Node& node);
};

}  // namespace quarry
