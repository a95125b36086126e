#include "engine/audio/Synthesizer.h"

#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/math/Random.h"

namespace quarry {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
/// Sweeps and vibrato move on once in this many samples: half a millisecond.
constexpr std::size_t kControlPeriod = 16;
/// Of the sample rate; an oscillator or a filter cannot go much higher.
constexpr float kHighestFrequency = 0.45f;
constexpr float kPulseWidth = 0.25f;
/// Seconds over which a sound that does not loop is faded, to end what is left of its echo.
constexpr float kLastFade = 0.003f;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(RoundToInt(static_cast<double>(seconds) * kRate));
}

float CyclesPerSample(float octave) {
    return std::min(std::exp2(octave) / kRate, kHighestFrequency);
}

class Oscillator {
public:
    Oscillator(Wave wave, RandomStream& random) : wave_(wave), random_(random) {}

    /// Noise draws a new value once a cycle; until it is tuned, that is at every sample.
    void Tune(float octave) { step_ = CyclesPerSample(octave); }

    float Next() {
        phase_ += step_;
        if (phase_ >= 1) {
            phase_ -= 1;
            if (wave_ == Wave::noise) noise_ = random_.Real(-1, 1);
        }
        switch (wave_) {
            case Wave::sine: return std::sin(2 * kPi * phase_);
            case Wave::triangle: return 1 - 4 * std::abs(Shifted(0.25f) - 0.5f);
            case Wave::square: return Saw(phase_) - Saw(Shifted(0.5f));
            case Wave::pulse: return Saw(phase_) - Saw(Shifted(kPulseWidth));
            case Wave::saw: return Saw(phase_);
            case Wave::noise: break;
        }
        return noise_;
    }

private:
    float Shifted(float cycles) const { return phase_ + cycles - (phase_ + cycles >= 1 ? 1.f : 0.f); }

    /// Its jump is rounded over two samples: a sharp one would alias into tones that are out of tune.
    float Saw(float phase) const {
        const float after = std::max(1 - phase / step_, 0.f);
        const float before = std::max(1 - (1 - phase) / step_, 0.f);
        return 2 * phase - 1 + after * after - before * before;
    }

    Wave wave_;
    RandomStream& random_;
    float phase_ = 0;
    float step_ = 1;
    float noise_ = 0;
};

/// A state-variable filter of 12 dB an octave, which stays stable however fast it is swept.
class Filter {
public:
    void Tune(float octave) {
        gain_ = std::tan(kPi * CyclesPerSample(octave));
        scale_ = 1 / (1 + gain_ * (gain_ + kDamping));
    }

    float Low(float input) { return Pass(input).low; }
    float High(float input) { return Pass(input).high; }

private:
    static constexpr float kDamping = 1.414f;

    struct Bands {
        float low, high;
    };

    Bands Pass(float input) {
        const float high = (input - (gain_ + kDamping) * bandMemory_ - lowMemory_) * scale_;
        const float band = gain_ * high + bandMemory_;
        const float low = gain_ * band + lowMemory_;
        bandMemory_ = band + gain_ * high;
        lowMemory_ = low + gain_ * band;
        return {low, high};
    }

    float gain_ = 0;
    float scale_ = 1;
    float bandMemory_ = 0;
    float lowMemory_ = 0;
};

/// One note of a layer as it sounds.
class NotePlayer {
public:
    NotePlayer(const SoundLayer& layer, const SoundLayer::Note& note, RandomStream& random)
        : layer_(layer), note_(note), oscillator_(layer.wave, random), decay_(layer.decay.value_or(note.length)) {}

    /// Adds it to `mix`; what passes the end is added at the start.
    void PlayInto(std::span<float> mix) {
        const std::size_t count = SamplesIn(layer_.sustain > 0 ? note_.length : std::min(note_.length, decay_));
        std::size_t at = SamplesIn(note_.start) % mix.size();
        for (std::size_t i = 0; i < count; ++i) {
            const float time = static_cast<float>(i) / kRate;
            if (i % kControlPeriod == 0) Retune(time);
            mix[at] += level_ * Envelope(time) * NextTone();
            if (++at == mix.size()) at = 0;
        }
    }

private:
    static float Swing(SoundLayer::Wobble wobble, float time) {
        return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * kPi * wobble.rate * time);
    }

    void Retune(float time) {
        const float part = time / note_.length;
        if (note_.octave || layer_.pitch) {
            const float octave = note_.octave ? *note_.octave : layer_.pitch->At(part);
            oscillator_.Tune(octave + Swing(layer_.vibrato, time) / 12);
        }
        if (layer_.lowpass) lowpass_.Tune(layer_.lowpass->At(part));
        if (layer_.highpass) highpass_.Tune(layer_.highpass->At(part));
        level_ = layer_.volume * (1 - (layer_.tremolo.depth - Swing(layer_.tremolo, time)) / 2);
    }

    float Envelope(float time) const {
        const float left = Clamp01(1 - time / decay_);
        const float body = Lerp(layer_.sustain, 1, left * left);
        return body * Clamp01(time / layer_.attack) * Clamp01((note_.length - time) / layer_.release);
    }

    float NextTone() {
        float tone = oscillator_.Next();
        if (layer_.lowpass) tone = lowpass_.Low(tone);
        if (layer_.highpass) tone = highpass_.High(tone);
        return layer_.drive > 0 ? std::tanh(tone * (1 + layer_.drive)) : tone;
    }

    const SoundLayer& layer_;
    const SoundLayer::Note& note_;
    Oscillator oscillator_;
    Filter lowpass_;
    Filter highpass_;
    float decay_;
    float level_ = 0;
};

void AddEcho(std::vector<float>& mix, const SoundRecipe& recipe) {
    std::vector<float> line(SamplesIn(recipe.echoDelay));
    std::size_t at = 0;
    const auto echoed = [&](float sample) {
        const float sum = line[at] = sample + recipe.echoFeedback * line[at];
        if (++at == line.size()) at = 0;
        return sum;
    };
    // A loop starts with the echo of its own end.
    if (recipe.loop) std::ranges::for_each(mix, echoed);
    std::ranges::transform(mix, mix.begin(), echoed);
}

void FadeEnd(std::vector<float>& mix) {
    const std::size_t count = std::min(SamplesIn(kLastFade), mix.size());
    for (std::size_t i = 0; i < count; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void ScaleToPeak(std::vector<float>& mix, float peak) {
    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : mix) sample = sample / loudest * peak;
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    std::vector<float> mix(SamplesIn(recipe.length));
    RandomStream random;
    for (const SoundLayer& layer : recipe.layers) {
        for (const SoundLayer::Note& note : layer.notes) NotePlayer(layer, note, random).PlayInto(mix);
    }
    if (recipe.echoFeedback > 0) AddEcho(mix, recipe);
    if (!recipe.loop) FadeEnd(mix);
    ScaleToPeak(mix, recipe.peak);
    return mix;
}

}  // namespace quarry
